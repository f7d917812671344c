/*
 * Writes the registered names and their signs as a source file of constants, for Eiffel or for C.
 * The two named writers differ just in the layout they pass; the shared one walks the names by
 * position, builds the whole text in memory and then hands it over in one call to replace the
 * file.
 */
#include <string>
#include <string_view>

#include "NameServer.h"
#include "assertion.h"
#include "files/safe_file_writer.h"

namespace loomstore {

// A constant file: a head, one line per name in name order, and a tail without a line end.
// Names are padded or cut to a fixed width, so constants line up (and long names may clash).
struct NameServer::ConstantLayout {
    std::string_view head;
    std::string_view line_prefix;
    std::size_t name_width;
    std::string_view sign_prefix;
    std::string_view tail;
};

void NameServer::WriteConstants(const char* file_name, const ConstantLayout& layout) const {
    VL_ASSERT(file_name, "file_name", "loomstore");
    std::string text(layout.head);
    for (int32_t position = 1; position <= Count(); ++position) {
        const NameId* entry = sorted_by_name.Item(position);
        const std::string_view name = entry->name.View().substr(0, layout.name_width);
        text.append(layout.line_prefix);
        text.append(name);
        // The name was cut to the width above, so this never goes below zero: with a width of 30,
        // a name of 12 characters gets 18 spaces and one of 35 loses its last 5.
        text.append(layout.name_width - name.size(), ' ');
        text.append(layout.sign_prefix);
        text.append(std::to_string(entry->sign));
        text.append("\r\n");
    }
    text.append(layout.tail);
    files::replace_file(file_name, text);
}

void NameServer::WriteEiffelConstants(const char* file_name) const {
    WriteConstants(file_name, {.head = "class VL_CONSTANTS\r\n"
                                       "   feature -- VL name server constants\r\n\r\n",
                               .line_prefix = "      VL_",
                               .name_width = 50,
                               .sign_prefix = " : INTEGER is ",
                               .tail = "\r\nend -- VL_CONSTANTS"});
}

// Names that agree in their first 30 characters yield the same macro here, while the Eiffel file
// tells them apart up to 50.
void NameServer::WriteHeaderConstants(const char* file_name) const {
    WriteConstants(file_name, {.head = "// Viewloom properties constvalues\r\n"
                                       "#ifndef VL_CONSTANTS_H\r\n"
                                       "#define VL_CONSTANTS_H\r\n\r\n",
                               .line_prefix = "#define VL_",
                               .name_width = 30,
                               .sign_prefix = " ",
                               .tail = "\r\n#endif // VL_CONSTANTS_H"});
}

}  // namespace loomstore
