#include "index_page.h"
#include "pagesmith_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pagesmith::ArgumentError;
using Words = std::vector<std::string>;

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
            ADD_FAILURE() << "taken";
        } catch (const ArgumentError& error) {
            EXPECT_EQ(error.what(), c.error);
        }
    }
}

TEST(IndexPage, EscapesWhatHtmlReads) {
    EXPECT_EQ(pagesmith::html_escaped("LIST [G -> \"<&>'\"] é"), "LIST [G -&gt; &quot;&lt;&amp;&gt;&#39;&quot;] é");
    const std::string page = pagesmith::index_page("a<b", "source", {"X&Y", "LIST [G]"});
    EXPECT_NE(page.find("<title>a&lt;b</title>"), std::string::npos);
    EXPECT_NE(page.find("<p>Index: source</p>\n<ul>\n<li>X&amp;Y</li>\n<li>LIST [G]</li>\n</ul>"), std::string::npos);
}

}  // namespace
