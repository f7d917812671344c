#include "extended_attributes.h"

#include "files/file_failure.h"

#include <sys/types.h>
#include <sys/xattr.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <vector>

namespace files {
namespace {

constexpr const char* access_acl = "system.posix_acl_access";

// A list or a value comes in two calls, its size and then its bytes; one that grew between
// them is asked for again. None, with errno set, when the call fails.
template <class Call>
std::optional<std::string> read_sized(Call call)
{
    for (;;) {
        const ssize_t size = call(nullptr, 0);
        if (size < 0)
            return std::nullopt;
        std::string bytes(static_cast<std::size_t>(size), '\0');
        const ssize_t got = call(bytes.data(), bytes.size());
        if (got >= 0) {
            bytes.resize(static_cast<std::size_t>(got));
            return bytes;
        }
        if (errno != ERANGE)
            return std::nullopt;
    }
}

class AttributeCopy {
public:
    AttributeCopy(const std::string& from, int fd, const std::string& target) : from_(from), fd_(fd), target_(target)
    {
    }

    void run() const
    {
        const std::vector<std::string> old_names = names(
            read_sized([&](char* to, std::size_t size) { return ::listxattr(from_.c_str(), to, size); }));
        if (std::ranges::find(old_names, access_acl) == old_names.end())
            drop_inherited_acl();
        for (const std::string& name : old_names)
            copy(name);
    }

private:
    [[noreturn]] void fail(int err = errno) const
    {
        throw FileFailure(Step::attributes, target_, err);
    }

    // Names end in NUL. A file system without extended attributes has none.
    std::vector<std::string> names(const std::optional<std::string>& list) const
    {
        if (!list && errno != ENOTSUP)
            fail();
        std::vector<std::string> result;
        for (std::size_t at = 0; list && at < list->size();) {
            const std::size_t end = list->find('\0', at);
            result.push_back(list->substr(at, end - at));
            at = end == std::string::npos ? list->size() : end + 1;
        }
        return result;
    }

    // A folder's default ACL reaches every file made in it; the old file had none of its own.
    void drop_inherited_acl() const
    {
        const std::vector<std::string> new_names =
            names(read_sized([&](char* to, std::size_t size) { return ::flistxattr(fd_, to, size); }));
        if (std::ranges::find(new_names, access_acl) != new_names.end() && ::fremovexattr(fd_, access_acl) != 0)
            fail();
    }

    void copy(const std::string& name) const
    {
        const auto value = read_sized(
            [&](char* to, std::size_t size) { return ::getxattr(from_.c_str(), name.c_str(), to, size); });
        if (!value) {
            // Removed since the list was read: nothing to carry.
            if (errno == ENODATA)
                return;
            fail();
        }
        // A label the system gives every new file may be one the user cannot set, even to itself.
        const auto held =
            read_sized([&](char* to, std::size_t size) { return ::fgetxattr(fd_, name.c_str(), to, size); });
        if (held == value)
            return;
        if (::fsetxattr(fd_, name.c_str(), value->data(), value->size(), 0) != 0)
            fail();
    }

    const std::string& from_;
    int fd_;
    const std::string& target_;
};

}  // namespace

void copy_extended_attributes(const std::string& from, int fd, const std::string& target)
{
    AttributeCopy(from, fd, target).run();
}

}  // namespace files
