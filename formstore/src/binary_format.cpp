#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <windows.h>

#include "CBinFile.h"
#include "CResourceFile.h"
#include "assertion.h"
#include "failures.h"
#include "files/safe_file_writer.h"
#include "vlbase.h"

namespace loomstore {

namespace {

constexpr const char* binary_header = "Viewloom resource file\n";
constexpr const char* text_header = "Viewloom text resource file";
constexpr int32_t written_revision = 30;

bool hides_project_name(int32_t type) { return type == 0xCAFE || type == 0xFEFE; }

enum class FileFormat { Binary, Text, Xml };

// The format is told from the first bytes: a quoted text header from the second byte on, or
// '<' first; anything shorter than the quoted header is binary.
FileFormat detect_format(const char* name) {
    const std::size_t probe_size = std::strlen(text_header) + 2;
    char probe[64];
    std::size_t got = 0;
    try {
        CBinFile file(name);
        const int64_t size = file.Remaining();
        got = size < static_cast<int64_t>(probe_size) ? static_cast<std::size_t>(size) : probe_size;
        file.Read(probe, got);
    } catch (const file_exception&) {
        throw mexception(mexception::BadPropertyPath, -1);
    }
    if (got < probe_size) return FileFormat::Binary;
    if (std::memcmp(probe + 1, text_header, probe_size - 2) == 0) return FileFormat::Text;
    if (probe[0] == '<') return FileFormat::Xml;
    return FileFormat::Binary;
}

// A program resource of that type with id 1, if the program has one that is not empty.
bool find_program_resource(const char* name, const void*& data, std::size_t& size) {
    HRSRC resource = FindResourceA(nullptr, MAKEINTRESOURCEA(1), name);
    if (!resource) return false;
    HGLOBAL loaded = LoadResource(nullptr, resource);
    data = loaded ? LockResource(loaded) : nullptr;
    size = SizeofResource(nullptr, resource);
    return data && size != 0;
}

}  // namespace

void vlbase::Open(const char* name) {
    const void* data = nullptr;
    std::size_t size = 0;
    if (find_program_resource(name, data, size)) {
        ReadResource(name, data, size);
        base_kind = BinaryBase;
        return;
    }
    const FileFormat format = detect_format(name);
    try {
        switch (format) {
            case FileFormat::Text:
                ReadTextFile(name);
                base_kind = TextBase;
                break;
            case FileFormat::Xml:
                ReadXmlFile(name);
                base_kind = XmlBase;
                break;
            case FileFormat::Binary:
                ReadBinaryFile(name);
                base_kind = BinaryBase;
                break;
        }
    } catch (const file_exception& failure) {
        std::fprintf(stderr, "loomstore: %s: stream failure %d\n", name, failure.code);
        throw mexception(mexception::ReadFailure, failure.error);
    } catch (mexception& failure) {
        // The reader's failure says where the file went wrong; the open reports the error code.
        std::fprintf(stderr, "loomstore: %s: %s\n", name, failure.Message());
        throw mexception(mexception::ReadFailure, errno);
    }
}

void vlbase::ReadResource(const char* name, const void* data, std::size_t size) {
    file_name.Assign(name);
    CResourceFile stream(data, size);
    ReadBinary(stream);
}

void vlbase::ReadBinaryFile(const char* name) {
    file_name.Assign(name);
    CBinFile stream(name);
    ReadBinary(stream);
}

void vlbase::ReadBinary(CAbstrFile& stream) {
    stream.ReadString();
    const int32_t version_word = stream.ReadInt();
    const int32_t revision = version_word & 0xFFFF;
    has_prefixes = revision >= 6;
    SetHeaderFromVersion(version_word, revision != 0 ? stream.ReadString() : "");
    if (revision >= 2) custom_flags = stream.ReadInt();
    class_server.ReadBinary(stream);
    form_root.ReadBinary(stream, resource_version);
    CheckFormEntries();
}

// Every form is a sorted container, and every form entry names a form that is there.
void vlbase::CheckFormEntries() {
    for (int32_t position = form_root.FirstPosition(); position; position = form_root.NextPosition(position))
        if (form_root.ItemAt(position)->Tag() != KindSorted) throw mexception(mexception::ReadFailure, 0);
    for (int32_t c = class_server.FirstClass(); c; c = class_server.NextClass(c)) {
        const class_forms* entry = class_server.ClassAt(c);
        for (int32_t f = entry->FirstForm(); f; f = entry->NextForm(f))
            if (!form_root.HasChild(entry->FormAt(f)->Sign())) throw mexception(mexception::ReadFailure, 0);
    }
}

void vlbase::WriteBinaryTo(CAbstrFile& stream) const {
    stream.WriteString(binary_header);
    stream.WriteInt(static_cast<int32_t>((static_cast<uint32_t>(project_type) << 16) + written_revision));
    stream.WriteString(hides_project_name(project_type) ? ".\\" : project_name.Text());
    stream.WriteInt(custom_flags);
    class_server.WriteBinary(stream);
    form_root.WriteBinary(stream);
}

void vlbase::WriteBinaryFile() {
    VL_ASSERT(file_name.Text(), "file_name", "loomstore");
    WriteBinaryFileNamed(file_name.Text());
}

void vlbase::SaveAs(const char* name) {
    VL_ASSERT(name, "file_name", "loomstore");
    WriteBinaryFileNamed(name);
    file_name.Assign(name);
    base_kind = BinaryBase;
}

void vlbase::WriteBinaryFileNamed(const char* name) const {
    files::SafeFileWriter writer(name);
    CBinFile stream(writer.fd(), name);
    WriteBinaryTo(stream);
    stream.Flush();
    writer.commit();
}

}  // namespace loomstore
