#pragma once

#include <optional>
#include <string>

// One command-line error: an unknown switch (1), a value not allowed (2), a bad parameter (3)
// or a wrong number of values (4).
class ARG_ERROR {
public:
    // The kind words of `type`.
    static constexpr const char* simple = "SIMPLE";
    static constexpr const char* once_str = "ONCE";
    static constexpr const char* list = "LIST";

    ARG_ERROR(int code, std::optional<std::string> name, std::optional<std::string> type, int param);

    int code() const;
    const std::optional<std::string>& name() const;
    const std::optional<std::string>& type() const;
    int param() const;

    // The error text shown to the user.
    std::string out() const;

    friend bool operator==(const ARG_ERROR&, const ARG_ERROR&) = default;

private:
    int code_;
    std::optional<std::string> name_;
    std::optional<std::string> type_;
    int param_;
};
