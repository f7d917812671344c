#include "fuzz/input_file.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fuzz {
namespace {

class Folder {
public:
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qn-fuzz-XXXXXX").string();
        // mkdtemp replaces the X characters in the pattern itself, so afterwards it holds the real
        // path.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a work folder");
        path = pattern;
    }
    ~Folder() {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

}  // namespace

const std::string& work_folder() {
    static const Folder folder;
    return folder.path;
}

// Folders within the name must already exist: for "registry/fuzz.reg" without its folder the open
// fails, and the check after the flush throws.
std::string input_file(std::string_view name, const std::uint8_t* data, std::size_t size) {
    std::string path = work_folder() + "/" + std::string(name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
    return path;
}

}  // namespace fuzz
