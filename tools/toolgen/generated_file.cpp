/*
 * Turns the std::system_error of a failed replacement into false; other exceptions pass through.
 */
#include "generated_file.h"

#include <system_error>

#include "files/safe_file_writer.h"

bool write_generated_file(const std::string& name, const std::string& content) {
    try {
        files::replace_file(name, content);
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}
