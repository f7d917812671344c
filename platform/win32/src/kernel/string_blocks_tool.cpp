// win32_string_blocks <strings.txt> <output folder> <block>...
// Writes the RT_STRING blocks of a string table kept as text: UTF-8 lines "<id><TAB><text>",
// where the text may hold \n, \t and \\; empty lines and lines starting with '#' are skipped.
// Writes <output folder>/<block>.bin for each block named, which the build takes from the ids.

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include <text/utf.h>

#include "string_block.h"

namespace {

// A line the tool cannot take; the text says why.
class BadLine : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Anything but n, t or a second backslash after a backslash is refused rather than kept, so a
// mistyped escape cannot end up in a string.
std::string unescaped(std::string_view text) {
    std::string result;
    for (std::size_t position = 0; position < text.size(); ++position) {
        if (text[position] != '\\') {
            result += text[position];
            continue;
        }
        // Moves from the backslash to the escaped character; the loop's own increment then steps
        // past both.
        if (++position == text.size()) throw BadLine("a backslash ends the text");
        switch (text[position]) {
            case 'n': result += '\n'; break;
            case 't': result += '\t'; break;
            case '\\': result += '\\'; break;
            default: throw BadLine(std::string("unknown escape \\") + text[position]);
        }
    }
    return result;
}

// UTF-8 text that survives a round trip holds no invalid sequence.
std::u16string utf16_of(const std::string& text) {
    std::u16string utf16 = text::utf8_to_utf16(text);
    if (text::utf16_to_utf8(utf16) != text) throw BadLine("the text is not valid UTF-8");
    return utf16;
}

struct StringLine {
    std::uint32_t id;
    std::u16string text;
};

// Splits at the first tab, so further tabs belong to the text. Throws BadLine for a line that
// cannot be used.
StringLine parse_line(std::string_view line) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) throw BadLine("expected <id><TAB><text>");
    std::uint32_t id = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + tab, id);
    // from_chars stops at the first character that is no digit, so end has to land on the tab:
    // "12x", "-1" and " 5" are all refused. A number too big for 32 bits comes back as an error,
    // and 65536 fails the last test.
    if (tab == 0 || error != std::errc() || end != line.data() + tab || id > 0xFFFF)
        throw BadLine("the id must be a number from 0 to 65535");
    // Unescaping the bytes before the conversion works because a backslash byte never occurs
    // inside a multi-byte UTF-8 sequence.
    return {id, utf16_of(unescaped(line.substr(tab + 1)))};
}

// Collects the strings by block. The constructor fixes the set of blocks, so each requested block
// gets a file even if no line fills it, and a line cannot introduce another block.
class StringTable {
public:
    explicit StringTable(std::set<std::uint32_t> blocks) {
        // Indexing alone creates the block, with sixteen empty strings.
        for (const std::uint32_t block : blocks) blocks_[block];
    }

    // Id 35 goes to block 35 / 16 + 1 = 3, place 35 % 16 = 3. Duplicates are recognised by id and
    // not by a filled slot, because a string may be defined as empty.
    void add(const StringLine& line) {
        const auto block = blocks_.find(win32::string_block_id(line.id));
        if (block == blocks_.end()) throw BadLine("the build does not expect this id's block; configure again");
        std::u16string& slot = block->second[line.id % win32::strings_per_block];
        if (seen_.contains(line.id)) throw BadLine("string " + std::to_string(line.id) + " is defined twice");
        seen_.insert(line.id);
        slot = line.text;
    }

    // Stops at the first file that fails, leaving those written before it in place. A block
    // without any text still gives 32 bytes: sixteen counts of zero.
    bool write(const std::filesystem::path& folder) const {
        std::filesystem::create_directories(folder);
        for (const auto& [block, strings] : blocks_) {
            const std::filesystem::path path = folder / (std::to_string(block) + ".bin");
            std::ofstream file(path, std::ios::binary | std::ios::trunc);
            const std::string bytes = win32::encode_string_block(strings);
            // A stream that did not open fails the write as well, so this one check covers both.
            if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
                std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
                return false;
            }
        }
        return true;
    }

private:
    std::map<std::uint32_t, win32::StringBlock> blocks_;
    std::set<std::uint32_t> seen_;
};

// Gives nullopt unless each argument is a whole decimal number above 0, as string_block_id starts
// at 1. Repeated numbers collapse in the set.
std::optional<std::set<std::uint32_t>> block_ids(int count, char** texts) {
    std::set<std::uint32_t> blocks;
    for (int index = 0; index < count; ++index) {
        const std::string_view text = texts[index];
        std::uint32_t block = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), block);
        if (error != std::errc() || end != text.data() + text.size() || block == 0) return std::nullopt;
        blocks.insert(block);
    }
    return blocks;
}

}  // namespace

// Exits with 2 for wrong arguments, 1 for a file or line that fails and 0 on success.
int main(int argc, char** argv) {
    const auto blocks = argc >= 4 ? block_ids(argc - 3, argv + 3) : std::nullopt;
    if (!blocks) {
        std::fprintf(stderr, "usage: win32_string_blocks <strings.txt> <output folder> <block>...\n");
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 1;
    }
    const std::string content{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};

    StringTable table(*blocks);
    bool failed = false;
    std::string_view rest = content;
    // Skipped lines are counted too, so the reported number matches the line in the text file.
    for (std::size_t number = 1; !rest.empty(); ++number) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        // A bad line does not end the loop, so one run reports them all; the blocks are written
        // only if there was none.
        try {
            table.add(parse_line(line));
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s:%zu: %s\n", argv[1], number, error.what());
            failed = true;
        }
    }
    if (failed) return 1;
    try {
        return table.write(argv[2]) ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[2], error.what());
        return 1;
    }
}
