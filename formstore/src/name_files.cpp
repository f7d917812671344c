/*
 * Loads and saves the name table in two formats. The text form has a name, a sign and a default
 * kind on each line and is read into an existing server; the binary string resources are read into
 * a new server and also carry the next sign to hand out. Both readers go through Insert, so an
 * entry whose name or sign is already taken is skipped and the earlier one stays.
 */
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "CBinFile.h"
#include "NameServer.h"
#include "assertion.h"
#include "failures.h"
#include "files/safe_file_writer.h"
#include "files/text_lines.h"

namespace loomstore {

namespace {

constexpr const char* string_resources_header = "Viewloom string resources\n";
constexpr std::string_view white_space = " \t\n\v\f\r";

void skip_white_space(std::string_view& rest) {
    // When nothing but white space is left the search gives npos, which min turns into the full
    // length, so the view becomes empty.
    rest.remove_prefix(std::min(rest.find_first_not_of(white_space), rest.size()));
}

// An optionally signed decimal; 0 where the line holds none, or one out of range.
int32_t read_number(std::string_view& rest) {
    skip_white_space(rest);
    // from_chars accepts a minus but no plus. The plus is stripped only before a digit, so that
    // "+-5" still reads as 0.
    if (rest.size() > 1 && rest[0] == '+' && rest[1] >= '0' && rest[1] <= '9') rest.remove_prefix(1);
    int32_t value = 0;
    const char* end = std::from_chars(rest.data(), rest.data() + rest.size(), value).ptr;
    // from_chars stops behind the digits even when the number is out of range, so the next field
    // is still read from the right place.
    rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    return value;
}

}  // namespace

void NameServer::ReadNameFile(const char* path) {
    VL_ASSERT(path, "path", "loomstore");
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fputs("The file was not opened\n", stdout);
        return;
    }
    std::string line;
    while (files::read_line(in, line)) {
        std::string_view rest = line;
        skip_white_space(rest);
        if (rest.empty()) continue;
        const std::string name(rest.substr(0, rest.find_first_of(white_space)));
        rest.remove_prefix(name.size());
        const int32_t sign = read_number(rest);
        const int32_t default_kind = read_number(rest);
        Insert(name.c_str(), sign, default_kind);
    }
}

std::unique_ptr<NameServer> NameServer::ReadStringResources(const char* file_name) {
    if (!file_name) return nullptr;
    try {
        auto server = std::make_unique<NameServer>();
        CBinFile stream(file_name);
        // The header text and the number after it are read past without being compared to
        // anything.
        stream.ReadString();
        stream.ReadInt();
        server->next_sign = stream.ReadInt();
        const int32_t count = stream.ReadInt();
        if (count < 0) throw mexception(mexception::ReadFailure, 0);
        for (int32_t read = 0; read < count; ++read) {
            const char* name = stream.ReadString();
            if (!name) throw mexception(mexception::ReadFailure, 0);
            const int32_t sign = stream.ReadInt();
            const int32_t default_kind = stream.ReadInt();
            server->Insert(name, sign, default_kind);
        }
        return server;
    } catch (const file_exception&) {
        return nullptr;
    } catch (const mexception&) {
        return nullptr;
    }
}

void NameServer::WriteStringResources(const char* file_name) const {
    VL_ASSERT(file_name, "file_name", "loomstore");
    files::SafeFileWriter writer(file_name);
    CBinFile stream(writer.fd(), file_name, CBinFile::NewFile{});
    stream.WriteString(string_resources_header);
    stream.WriteInt(0);
    stream.WriteInt(next_sign);
    stream.WriteInt(Count());
    for (int32_t position = 1; position <= Count(); ++position) {
        const NameId* entry = sorted_by_name.Item(position);
        stream.WriteString(entry->name.Text());
        stream.WriteInt(entry->sign);
        stream.WriteInt(entry->default_kind);
    }
    // Buffered bytes must reach the descriptor before the writer commits the file.
    stream.Flush();
    writer.commit();
}

}  // namespace loomstore
