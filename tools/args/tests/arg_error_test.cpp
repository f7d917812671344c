/*
 * Builds ARG_ERROR values from a code, an option name, a kind and a position, and compares out()
 * with the exact text: codes 1 to 4 have their own wording, 5 and 0 share a fallback, and an
 * absent name drops the quoted part.
 */
#include "args/arg_error.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ArgError, GivesTheTextOfItsCode) {
    const struct {
        ARG_ERROR error;
        std::string text;
    } cases[] = {
        {{1, "q", ARG_ERROR::simple, 0}, R"(Unknown option: "q")"},
        {{2, "Sep", ARG_ERROR::once_str, 0}, R"(Invalid value in option "Sep")"},
        {{2, std::nullopt, std::nullopt, 0}, "Invalid value in option"},
        {{3, "GO", ARG_ERROR::once_str, 1}, R"(Invalid parameter #1 in option "GO")"},
        {{4, "DSN", ARG_ERROR::once_str, 0}, R"(Invalid number of values in option "DSN")"},
        {{5, "x", std::nullopt, 0}, "Unknown error in options"},
        {{0, std::nullopt, std::nullopt, 0}, "Unknown error in options"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.error.out(), c.text);
}

}  // namespace
