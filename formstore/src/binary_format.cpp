/*
 * Reads and writes a whole base in the binary format, over an abstract stream that a resource or a
 * file provides. The parts follow in one fixed order both ways: header text, version word, project
 * name, custom flags, classes, forms. CheckFormEntries guards both directions, after the last part
 * is read and before the first is written.
 */
#include <memory>
#include <string>

#include "CBinFile.h"
#include "CResourceFile.h"
#include "assertion.h"
#include "failures.h"
#include "files/safe_file_writer.h"
#include "vlbase.h"

namespace loomstore {

namespace {

constexpr const char* binary_header = "Viewloom resource file\n";
constexpr int32_t written_revision = 30;

bool hides_project_name(int32_t type) { return type == 0xCAFE || type == 0xFEFE; }

}  // namespace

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
    // The lower 16 bits hold the revision, so 131102 gives 30, with project type 2 above it. Older
    // revisions lack fields: 0 has no project name, and below 2 there are no custom flags.
    const int32_t version_word = stream.ReadInt();
    const int32_t revision = version_word & 0xFFFF;
    has_prefixes = revision >= 6;
    SetHeaderFromVersion(version_word, revision != 0 ? stream.ReadString() : "");
    if (revision >= 2) custom_flags = stream.ReadInt();
    class_server.ReadBinary(stream);
    form_root.ReadBinary(stream, resource_version, &pool);
    CheckFormEntries();
}

void vlbase::CheckFormEntries() const {
    for (int32_t position = form_root.FirstPosition(); position; position = form_root.NextPosition(position))
        if (const stobject* form = form_root.ItemAt(position); form->Tag() != KindSorted)
            throw mexception(mexception::ReadFailure, 0,
                             "the form of sign " + std::to_string(form->Sign()) + " is no sorted container");
    // A form that no class lists passes; a class entry without its form does not.
    for (int32_t c = class_server.FirstClass(); c; c = class_server.NextClass(c)) {
        const class_forms* entry = class_server.ClassAt(c);
        for (int32_t f = entry->FirstForm(); f; f = entry->NextForm(f))
            if (const IdSign* form = entry->FormAt(f); !form_root.HasChild(form->Sign()))
                throw mexception(mexception::ReadFailure, 0,
                                 "the form " + std::to_string(form->Id()) + " of the class \"" + entry->Name() +
                                     "\" has the sign " + std::to_string(form->Sign()) + ", which no form has");
    }
}

void vlbase::WriteBinaryTo(CAbstrFile& stream) const {
    CheckFormEntries();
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
    // The base takes the new name and kind only after the write, so an exception from it leaves
    // both as they were.
    file_name.Assign(name);
    base_kind = BinaryBase;
}

void vlbase::WriteBinaryFileNamed(const char* name) const {
    files::SafeFileWriter writer(name);
    CBinFile stream(writer.fd(), name, CBinFile::NewFile{});
    WriteBinaryTo(stream);
    // The stream writes through the writer's descriptor, so what it still buffers has to go out
    // before the commit puts the file in place.
    stream.Flush();
    writer.commit();
}

}  // namespace loomstore
