/*
 * Checks the template server against real files in a temporary tree. A test writes a template with
 * fixture(), expands it or writes it out through tmpl, and reads the reported failures back with
 * recorded(). gtest builds a new fixture for each test, so messages do not carry over between
 * tests, but they do add up within one.
 */
#include "generator/ews_tmpl_server.h"

#include "typeforge_messages/message_server.h"

#include "testing/file_size_limit.h"
#include "typeforge_tree.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A message as numbers and printed parameters.
struct Recorded {
    int id;
    std::vector<std::string> parameters;
    bool operator==(const Recorded&) const = default;
};

// gtest uses this when a comparison fails: id 7 with parameters a and b prints as 7 [a] [b].
std::ostream& operator<<(std::ostream& out, const Recorded& r) {
    out << r.id;
    for (const auto& p : r.parameters) out << " [" << p << "]";
    return out;
}

class TmplServerTest : public ::testing::Test {
protected:
    void fixture(const std::string& name, const std::string& bytes) { env.write_template(name, bytes); }

    std::vector<Recorded> recorded() {
        std::vector<Recorded> result;
        // pm() is reached only after has_list(), so a test that reported nothing gets an empty
        // result.
        if (!messages.has_list()) return result;
        for (const auto& m : messages.pm().messages()) {
            Recorded r{m->id(), {}};
            for (const auto& p : m->text()) r.parameters.push_back(p.out());
            result.push_back(r);
        }
        return result;
    }

    // Declaration order matters: env sets the environment before messages and tmpl are built, and
    // the initializer of tmpl needs both tree and messages.
    TypeforgeTree env;
    TempFolder& tree = env.tree;
    MESSAGE_SERVER messages;
    EWS_TMPL_SERVER tmpl{tree.path("bin"), messages};
};

TEST_F(TmplServerTest, TemplateFolderLiesBelowTheBinaryFolderOrTheCurrentOne) {
    EXPECT_EQ(tmpl.templ_dir(), env.templ_dir());
    EWS_TMPL_SERVER relative(std::nullopt, messages);
    EXPECT_EQ(relative.templ_dir(), "template/platform/win32/com");
}

TEST_F(TmplServerTest, GivesTextStringAndFirstLine) {
    fixture("three.qnt", "one %A%\ntwo %B%\r\nthree\n");
    // Names ignore case and the last value wins, so %A% becomes 2; b is void, so "two %B%" becomes
    // "two " with its blank kept.
    const TemplateVariables variables{{"A", "1"}, {"b", std::nullopt}, {"a", "2"}};

    EXPECT_EQ(tmpl.get_text("three.qnt", variables), (TemplateLines{"one 2", "two ", "three"}));
    // Each line gets CR LF, the last one too, though the template mixes line ends.
    EXPECT_EQ(tmpl.get_string("three.qnt", variables), "one 2\r\ntwo \r\nthree\r\n");
    EXPECT_EQ(tmpl.get_line("three.qnt", variables), "one 2");
    EXPECT_TRUE(recorded().empty());
    EXPECT_FALSE(messages.has_list());
}

TEST_F(TmplServerTest, TemplateWithoutLinesGivesEmptyTextAndNoLine) {
    fixture("empty.qnt", "");
    EXPECT_EQ(tmpl.get_string("empty.qnt", {}), "");
    // A missing first line is void, which differs from a first line that is empty.
    EXPECT_EQ(tmpl.get_line("empty.qnt", {}), std::nullopt);
    EXPECT_TRUE(tmpl.write("empty.qnt", {}, tree.path("out.txt")));
    EXPECT_EQ(tree.read("out.txt"), "");
    EXPECT_TRUE(recorded().empty());
}

struct BadTemplateCase {
    std::optional<std::string> bytes;  // void: no template file
    std::vector<std::string> parameters;
};

TEST_F(TmplServerTest, BadTemplateIsReportedAndWritesNothing) {
    const std::string dir = env.templ_dir();
    // The expected parameters are the folder and the file name, followed by the reason when the
    // file exists but does not expand.
    const std::vector<BadTemplateCase> cases{
        {std::nullopt, {dir, "bad.qnt"}},
        {"fine\r\nbroken %X\r\n", {dir, "bad.qnt", "Missing % in template string \"broken %X\""}},
        {"50%\r\n", {dir, "bad.qnt", "Template scanning error"}},
    };
    int reports = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.value_or("missing"));
        std::filesystem::remove(env.templ_dir() + "/bad.qnt");
        if (c.bytes) fixture("bad.qnt", *c.bytes);
        tree.write("kept.txt", "old\r\n");

        EXPECT_EQ(tmpl.get_string("bad.qnt", {}), std::nullopt);
        // Fails for the second case too, whose first line is fine: a bad line further down rejects
        // the whole template.
        EXPECT_EQ(tmpl.get_line("bad.qnt", {}), std::nullopt);
        EXPECT_FALSE(tmpl.write("bad.qnt", {}, tree.path("kept.txt")));
        EXPECT_FALSE(tmpl.write("bad.qnt", {}, tree.path("new.txt")));
        reports += 4;

        EXPECT_EQ(tree.read("kept.txt"), "old\r\n");
        EXPECT_FALSE(std::filesystem::exists(tree.path("new.txt")));
        auto all = recorded();
        ASSERT_EQ(all.size(), static_cast<std::size_t>(reports));
        // Messages pile up over the cases, to 4, 8 and 12, so only the last four belong to this
        // one.
        for (auto it = all.end() - 4; it != all.end(); ++it)
            EXPECT_EQ(*it, (Recorded{MESSAGE_CODE::cannot_find_template, c.parameters}));
    }
}

TEST_F(TmplServerTest, WritesExpandedLinesWithCrLf) {
    fixture("file.qnt", "a=%A%\nb\n");
    // Longer than the new text, so a write that did not truncate would leave a tail.
    tree.write("out.txt", "old content that is longer\r\n");
    EXPECT_TRUE(tmpl.write("file.qnt", {{"A", "1"}}, tree.path("out.txt")));
    EXPECT_EQ(tree.read("out.txt"), "a=1\r\nb\r\n");
    EXPECT_TRUE(recorded().empty());
}

TEST_F(TmplServerTest, FileThatCannotBeWrittenIsReportedAndKeepsItsContent) {
    fixture("file.qnt", "a line that is long enough to pass the limit\n");
    const std::string missing_folder = tree.path("no/such/out.txt");
    EXPECT_FALSE(tmpl.write("file.qnt", {}, missing_folder));

    tree.write("out.txt", "old\r\n");
    {
        // The expanded line exceeds 8 bytes, so the write fails; the block confines the limit to
        // this one call.
        FileSizeLimit limit(8);
        EXPECT_FALSE(tmpl.write("file.qnt", {}, tree.path("out.txt")));
    }
    EXPECT_EQ(tree.read("out.txt"), "old\r\n");
    EXPECT_EQ(recorded(),
              (std::vector<Recorded>{{MESSAGE_CODE::step_failed, {missing_folder, "create", "No such file or directory"}},
                                     {MESSAGE_CODE::step_failed, {tree.path("out.txt"), "write", "File too large"}}}));
}

// The lone LF after x stays, unlike in write(), which ends its lines with CR LF.
TEST_F(TmplServerTest, WriteFileKeepsTheBytesAsGiven) {
    EXPECT_TRUE(tmpl.write_file(tree.path("a.reg"), "REGEDIT4\r\nx\n"));
    EXPECT_EQ(tree.read("a.reg"), "REGEDIT4\r\nx\n");
}

}  // namespace
