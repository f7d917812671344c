#pragma once

#include <cstddef>
#include <optional>
#include <string>

// The two spellings of an interface name: the upper-cased key and the COM name as listed.
// Equality and hash go by the key, so a search key finds its pair in any case.
class GTLB_INT_NAME {
public:
    // A search key without a COM name.
    static GTLB_INT_NAME e_make(const std::string& name);
    static GTLB_INT_NAME co_make(const std::string& name);

    const std::string& e_name() const;
    const std::optional<std::string>& co_name() const;

    bool operator==(const GTLB_INT_NAME& other) const;

    struct Hash {
        std::size_t operator()(const GTLB_INT_NAME& n) const;
    };

private:
    std::string e_name_;
    std::optional<std::string> co_name_;
};
