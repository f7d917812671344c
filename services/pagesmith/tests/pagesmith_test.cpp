/*
 * Checks the argument parser, the page text and the log append by calling them directly, without
 * starting the program. The parser and log tests are tables whose rows give the input and the
 * result or error expected. In the log test the failing calls are set up before append_log_line
 * runs, and afterwards both the exception and the whole file are compared.
 */
#include "index_page.h"
#include "log_line.h"
#include "pagesmith_arguments.h"

#include "files/file_failure.h"
#include "testing/failing_call.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using pagesmith::ArgumentError;
using Words = std::vector<std::string>;

// What follows the prefix is taken as it stands, so a space or an ampersand stays part of the
// name.
TEST(PagesmithArguments, TakesAProjectAndAnIndexKindInEitherOrder) {
    const struct {
        Words arguments;
        std::string name, kind;
    } cases[] = {
        {{"/prj:demo", "/ref:short"}, "demo", "short"},
        {{"/ref:source", "/prj:base"}, "base", "source"},
        {{"/prj:my proj", "/ref:short"}, "my proj", "short"},
        {{"/prj:a&b", "/ref:short"}, "a&b", "short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = pagesmith::parse_arguments(c.arguments);
        EXPECT_EQ(parsed.name, c.name);
        EXPECT_EQ(parsed.index_kind, c.kind);
    }
}

// Missing, repeated and unknown arguments all give the usage text. Prefixes are matched by case,
// so "/PRJ:" is unknown, while an empty value counts as given and gets the message about the
// value.
TEST(PagesmithArguments, RefusesWhatItCannotDo) {
    const std::string usage = "usage: pagesmith /prj:<name> /ref:short|source";
    const struct {
        Words arguments;
        std::string error;
    } cases[] = {
        {{}, usage},
        {{"/prj:demo"}, usage},
        {{"/ref:short"}, usage},
        {{"/prj:demo", "/ref:short", "/ref:short"}, usage},
        {{"/prj:demo", "/prj:base", "/ref:short"}, usage},
        {{"/prj:demo", "/ref:short", "extra"}, usage},
        {{"/PRJ:demo", "/ref:short"}, usage},
        {{"/prj:demo", "/ref:long"}, "/ref: takes short or source, not \"long\""},
        {{"/prj:demo", "/ref:"}, "/ref: takes short or source, not \"\""},
        {{"/prj:", "/ref:short"}, "\"\" cannot name a page folder"},
        {{"/prj:a/b", "/ref:short"}, "\"a/b\" cannot name a page folder"},
        {{"/prj:..", "/ref:short"}, "\"..\" cannot name a page folder"},
        {{"/prj:.", "/ref:short"}, "\".\" cannot name a page folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        try {
            pagesmith::parse_arguments(c.arguments);
            // Reached only when nothing was thrown; without it, a line wrongly accepted would
            // pass.
            ADD_FAILURE() << "taken";
        } catch (const ArgumentError& error) {
            EXPECT_EQ(error.what(), c.error);
        }
    }
}

TEST(IndexPage, EscapesWhatHtmlReads) {
    // The é goes through unchanged, and the ampersand that begins an escape is not escaped a
    // second time.
    EXPECT_EQ(pagesmith::html_escaped("LIST [G -> \"<&>'\"] é"), "LIST [G -&gt; &quot;&lt;&amp;&gt;&#39;&quot;] é");
    const std::string page = pagesmith::index_page("a<b", "source", {"X&Y", "LIST [G]"});
    EXPECT_NE(page.find("<title>a&lt;b</title>"), std::string::npos);
    EXPECT_NE(page.find("<p>Index: source</p>\n<ul>\n<li>X&amp;Y</li>\n<li>LIST [G]</li>\n</ul>"), std::string::npos);
}

// The log holds each line whole or not at all: an interrupted write is tried again, a short one
// is finished, and a line whose rest cannot be written is cut off again.
TEST(LogLine, AppendsTheLineWholeOrNotAtAll) {
    const std::string before = "[/prj:demo] [/ref:short]\n";
    const std::string line = "[/prj:base] [/ref:source]\n";
    const struct {
        const char* what;
        std::vector<std::pair<Call, int>> failing;  // in order, each on pagesmith.log
        // Empty where the append is to succeed, and then the error beside it is not looked at.
        std::optional<files::Step> step;
        int error;
        std::string after;
    } cases[] = {
        {"an interrupted write", {{Call::write, EINTR}}, std::nullopt, 0, before + line},
        {"a short write", {{Call::write, short_write}}, std::nullopt, 0, before + line},
        {"a full disk", {{Call::write, ENOSPC}}, files::Step::write, ENOSPC, before},
        {"a short write, then a full disk", {{Call::write, short_write}, {Call::write, EDQUOT}}, files::Step::write,
         EDQUOT, before},
        {"a log that cannot be opened", {{Call::open, EACCES}}, files::Step::open, EACCES, before},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        folder.write("pagesmith.log", before);
        // Held by pointer, so each object stays at its address while the vector grows, and lives
        // until the checks below.
        std::vector<std::unique_ptr<FailingCall>> failing;
        // The last argument counts from 1: in the row with two failures the short write gets 1 and
        // EDQUOT gets 2.
        for (std::size_t i = 0; i < c.failing.size(); ++i)
            failing.push_back(std::make_unique<FailingCall>(c.failing[i].first, "pagesmith.log", c.failing[i].second,
                                                            static_cast<int>(i) + 1));
        std::optional<files::FileFailure> failure;
        try {
            pagesmith::append_log_line(folder.path("pagesmith.log"), line);
        } catch (const files::FileFailure& thrown) {
            failure = thrown;
        }
        // A row proves nothing if its failure never struck: the interrupted write expects the same
        // content as an undisturbed append.
        for (const auto& call : failing) EXPECT_TRUE(call->happened());
        EXPECT_EQ(failure.has_value(), c.step.has_value());
        // Reading an empty optional is undefined, so the details are compared only when both are
        // there; a mismatch has been reported just above.
        if (failure && c.step) {
            EXPECT_EQ(failure->step(), *c.step);
            EXPECT_EQ(failure->code().value(), c.error);
        }
        // After a short write and then EDQUOT, the old content comes back only because the part
        // already written is cut off.
        EXPECT_EQ(folder.read("pagesmith.log"), c.after);
    }
}

}  // namespace
