/*
 * Turns document text into its file form and reports a save that failed.
 */
#include "xml_markup.h"

#include "xml_resource_exception.h"

namespace loomstore {

std::string as_text_file(std::string_view text) {
    std::string file;
    file.reserve(text.size());
    for (const char c : text) {
        // Does not look at what stands before the line feed: text already holding CR LF comes out
        // as CR CR LF.
        if (c == '\n') file += '\r';
        file += c;
    }
    return file;
}

void throw_save_failure(const char* file_name, const std::system_error& failure) {
    throw ResourceException("Exception: save to file failed: " + std::string(file_name) + ": " +
                            failure.code().message());
}

}  // namespace loomstore
