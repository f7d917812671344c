#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Sets and unsets environment variables for one test and puts the old values back afterwards.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    // A null value unsets the variable.
    void set(const std::string& name, const char* value) {
        save(name);
        if (value) {
            setenv(name.c_str(), value, 1);
        } else {
            unsetenv(name.c_str());
        }
    }

    // Unsets every variable whose name starts with `prefix` in any ASCII case, so that variables
    // of the machine running the tests cannot leak into a test.
    void unset_prefixed(std::string_view prefix) {
        std::vector<std::string> names;
        for (char** entry = environ; entry && *entry; ++entry) {
            const std::string_view text = *entry;
            const std::string_view name = text.substr(0, text.find('='));
            if (name.size() >= prefix.size() && std::ranges::equal(name.substr(0, prefix.size()), prefix, {}, upper, upper))
                names.emplace_back(name);
        }
        // Unsetting moves the entries, so the names are collected first.
        for (const auto& name : names) set(name, nullptr);
    }

private:
    static char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

    void save(const std::string& name) {
        if (saved_.contains(name)) return;
        const char* old = std::getenv(name.c_str());
        saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }

    std::map<std::string, std::optional<std::string>> saved_;
};
