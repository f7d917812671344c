#pragma once

#include "args/advanced_arguments.h"
#include "args/arg_error.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Checks the switches of a command line against the ones a program knows and converts their
// values. Every failure is recorded: has_error turns true for good, last_error names the latest.
class COMMAND_LINE {
public:
    // The six options of the next query of `args`, in this order.
    void set_opt(ADVANCED_ARGUMENTS& args, bool case_sensitive, bool wildcards, bool recursive_find,
                 bool include_directories, bool name_with_directory, bool file_access);

    // Whether every simple (value) switch of the command line is one of `names`; case_flags[p]
    // tells whether names[p] is compared with letter case. Every unknown name is recorded.
    bool check_simple_sw(ADVANCED_ARGUMENTS& args, const Words& names, const std::vector<bool>& case_flags);
    bool check_list_sw(ADVANCED_ARGUMENTS& args, const Words& names, const std::vector<bool>& case_flags);
    // The 1-based position of `name` in `names`; 0 when absent.
    static int find(const std::string& name, const Words& names, const std::vector<bool>& case_flags);
    static bool singleton(const std::optional<Words>& values);

    // Extraction of list switches; a void `allowed` allows anything.
    std::optional<Words> value(const std::optional<Words>& values, const std::optional<Words>& allowed);
    std::optional<std::vector<std::int32_t>> int_value(const std::optional<Words>& values,
                                                       const std::optional<std::vector<std::int32_t>>& allowed);
    std::optional<std::vector<double>> real_value(const std::optional<Words>& values,
                                                  const std::optional<std::vector<double>>& allowed);
    std::optional<std::vector<char>> char_value(const std::optional<Words>& values,
                                                const std::optional<std::vector<char>>& allowed);

    // Extraction of once switches: repeating the same value is accepted.
    std::optional<std::string> once_value(const std::optional<Words>& values, const std::optional<Words>& allowed,
                                          const std::string& name);
    std::optional<std::int32_t> once_int_value(const std::optional<Words>& values,
                                               const std::optional<std::vector<std::int32_t>>& allowed,
                                               const std::string& name);
    std::optional<double> once_real_value(const std::optional<Words>& values,
                                          const std::optional<std::vector<double>>& allowed, const std::string& name);
    // NUL on failure.
    char once_char_value(const std::optional<Words>& values, const std::optional<std::vector<char>>& allowed,
                         const std::string& name);

    bool has_error() const;
    const std::optional<ARG_ERROR>& last_error() const;

private:
    bool check_switches(const std::optional<Words>& present, const Words& names, const std::vector<bool>& case_flags,
                        const char* type);
    void fail(int code, std::optional<std::string> name, std::optional<std::string> type, int param);
    template <class G, class Convert>
    std::optional<std::vector<G>> list_of(const std::optional<Words>& values,
                                          const std::optional<std::vector<G>>& allowed, Convert convert);
    template <class G, class Convert>
    std::optional<G> once_of(const std::optional<Words>& values, const std::optional<std::vector<G>>& allowed,
                             const std::string& name, Convert convert);

    bool has_error_ = false;
    std::optional<ARG_ERROR> last_error_;
};
