#include "file_names.h"

std::string drop_extension(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t component = slash == std::string::npos ? 0 : slash + 1;
    if (component >= path.size()) return path;
    const std::size_t dot = path.find('.', component + 1);
    return dot == std::string::npos ? path : path.substr(0, dot);
}
