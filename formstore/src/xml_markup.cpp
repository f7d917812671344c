#include "xml_markup.h"

#include "xml_resource_exception.h"

namespace loomstore {

void throw_save_failure(const char* file_name, const std::system_error& failure) {
    throw ResourceException("Exception: save to file failed: " + std::string(file_name) + ": " +
                            failure.code().message());
}

}  // namespace loomstore
