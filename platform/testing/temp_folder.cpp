/*
 * Gives a test a directory of its own, created by the constructor and removed with its contents by
 * the destructor. The other methods reach files in it through path() and throw when a file cannot
 * be read, written or examined.
 */
#include "testing/temp_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "files_tests.XXXXXX").string();
    // mkdtemp() replaces the X characters in place, so pattern then holds the real name.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    root_ = pattern;
}

TempFolder::~TempFolder()
{
    // With an error code remove_all() does not throw for file system errors, which would end the
    // program if it left a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

std::string TempFolder::path(const std::string& name) const
{
    return (root_ / name).string();
}

void TempFolder::write(const std::string& name, const std::string& bytes, mode_t mode) const
{
    std::ofstream out(path(name), std::ios::binary | std::ios::trunc);
    out << bytes;
    // Closing flushes the buffer, so the check below also catches late write errors.
    out.close();
    // chmod() rather than the creation mode, so the umask cannot interfere.
    if (!out || ::chmod(path(name).c_str(), mode) != 0)
        throw std::runtime_error("cannot write " + path(name));
}

std::string TempFolder::read(const std::string& name) const
{
    std::ifstream in(path(name), std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path(name));
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

mode_t TempFolder::mode(const std::string& name) const
{
    struct stat st;
    if (::stat(path(name).c_str(), &st) != 0)
        throw std::system_error(errno, std::generic_category(), "stat " + path(name));
    // Drops the file type bits and keeps the permission, set-id and sticky bits.
    return st.st_mode & 07777;
}

std::vector<std::string> TempFolder::entries() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(root_))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}
