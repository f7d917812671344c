/*
 * Takes paths apart with FILE_NAME and joins the parts again with make_path, expecting the
 * original text back. Each part keeps its own punctuation, so joining needs no added separators:
 * "c:", "\w\", "app" and ".mtf" give c:\w\app.mtf. A part that is not there is nullopt, not an
 * empty string.
 */
#include "args/file_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Part = std::optional<std::string>;

TEST(FileName, TakesAPathApart) {
    // Both kinds of slash end the directory, and the extension starts at the last dot after it. So
    // a.b.c splits into a.b and .c, the dot in /p/src.d/x belongs to the directory, and .profile
    // is all extension with no filename.
    const struct {
        std::string path;
        Part drive, directory, filename, extension;
    } cases[] = {
        {"D:a.txt", "D:", std::nullopt, "a", ".txt"},
        {"dir\\sub\\", std::nullopt, "dir\\sub\\", std::nullopt, std::nullopt},
        {"dir/sub/", std::nullopt, "dir/sub/", std::nullopt, std::nullopt},
        {"a.b.c", std::nullopt, std::nullopt, "a.b", ".c"},
        {"/p/src.d/x", std::nullopt, "/p/src.d/", "x", std::nullopt},
        {"c:\\w\\app.mtf", "c:", "\\w\\", "app", ".mtf"},
        {"home/.profile", std::nullopt, "home/", std::nullopt, ".profile"},
        {"src/*.e", std::nullopt, "src/", "*", ".e"},
        {"x", std::nullopt, std::nullopt, "x", std::nullopt},
    };
    for (const auto& c : cases) {
        const FILE_NAME name(c.path);
        EXPECT_EQ(name.drive(), c.drive) << c.path;
        EXPECT_EQ(name.directory(), c.directory) << c.path;
        EXPECT_EQ(name.filename(), c.filename) << c.path;
        EXPECT_EQ(name.extension(), c.extension) << c.path;
        FILE_NAME joined;
        joined.make_path(name.drive(), name.directory(), name.filename(), name.extension());
        EXPECT_EQ(joined.full_path(), c.path);
    }
}

TEST(FileName, AnswersWhatItHolds) {
    const FILE_NAME none;
    EXPECT_EQ(none.drive(), std::nullopt);
    EXPECT_EQ(none.extension(), std::nullopt);
    EXPECT_FALSE(none.has_wildcards());
    EXPECT_TRUE(FILE_NAME("a?.e").has_wildcards());
    EXPECT_FALSE(FILE_NAME("").has_wildcards());
    EXPECT_TRUE(FILE_NAME("d/a.e").has_filename());
    EXPECT_FALSE(FILE_NAME("d/.e").has_filename());
    EXPECT_FALSE(FILE_NAME("d/a").has_extension());
    FILE_NAME path("old");
    // Four absent parts replace "old" with no path at all.
    path.make_path(std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(path.full_path(), std::nullopt);
}

}  // namespace
