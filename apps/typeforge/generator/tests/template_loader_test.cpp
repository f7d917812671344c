/*
 * Pins down the template syntax and the variable table of TEMPLATE_LOADER. The first tests feed
 * single lines to process_string() and inspect the names and values behind it; the later ones set
 * a folder and a file name and read whole files through get_text(). A bad line shows up
 * differently on the two paths: process_string() throws TemplateFailure, while get_text() returns
 * void and leaves the reason in failure().
 */
#include "generator/template_loader.h"

#include "testing/scoped_environment.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

namespace {

// One input line and its expected result; the test for unclosed references puts the failure text
// in expanded instead.
struct ExpansionCase {
    std::string line;
    std::string expanded;
};

TEST(TemplateLoader, ExpandsReferencesOfALine) {
    ScopedEnvironment environment;
    // Set in lower case but referenced below as TF_LOADER_DIR, so the case must not matter between
    // the two.
    environment.set("tf_loader_dir", "/opt/x");
    environment.set("TF_LOADER_EMPTY", "");
    environment.set("TF_LOADER_UNSET", nullptr);
    TEMPLATE_LOADER loader;
    loader.set_variable("name", "Foo");
    // Inserted text is not scanned again: the result keeps x%y%z, where a second pass would look
    // up y.
    loader.set_variable("Value", "x%y%z");
    loader.set_variable("gone", "here");
    // A void value removes the variable, here under another case, so %gone% expands to nothing
    // like an unknown name.
    loader.set_variable("GONE", std::nullopt);
    // Blanks are part of a name: this variable answers to "% name %" and leaves the plain name at
    // Foo.
    loader.set_variable(" NAME ", "blank");

    // A doubled % stands for one, but only outside a reference: in %NAME%%Name% the middle two
    // close one reference and open the next, giving FooFoo.
    const std::vector<ExpansionCase> cases{
        {"", ""},
        {"no reference", "no reference"},
        {"100%%", "100%"},
        {"%%%%", "%%"},
        {"class %name% end", "class Foo end"},
        {"%NAME%%Name%", "FooFoo"},
        {"%UNKNOWN%", ""},
        {"[%gone%]", "[]"},
        {"[%VALUE%]", "[x%y%z]"},
        {"[% name %]", "[blank]"},
        {"%$TF_LOADER_DIR%/lib", "/opt/x/lib"},
        {"[%$TF_LOADER_EMPTY%]", "[]"},
        {"[%$tf_loader_unset%]", "[]"},
        {"[%$%]", "[]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(loader.process_string(c.line), c.expanded);
    }
}

TEST(TemplateLoader, ExpandsALineListInPlaceOrder) {
    TEMPLATE_LOADER loader;
    loader.set_variable("A", "1");
    EXPECT_EQ(loader.get_text_from_array({"%A%", "", "x%%"}), (TemplateLines{"1", "", "x%"}));
}

TEST(TemplateLoader, LaterValueOfANameInAnotherCaseWins) {
    TEMPLATE_LOADER loader;
    loader.set_variable("name", "first");
    loader.set_variable("NAME", "second");
    EXPECT_EQ(loader.var_names(), std::vector<std::string>{"NAME"});
    EXPECT_EQ(loader.var_values(), std::vector<std::string>{"second"});
}

TEST(TemplateLoader, KeepsNamesSortedWithEachValueAtItsNamesPosition) {
    TEMPLATE_LOADER loader;
    for (const char* name : {"m", "B", "z", "a", "x"}) loader.set_variable(name, std::string("v") + name);
    // Removal has to take the value out together with its name, or the value of Z would no longer
    // line up. Removing a name that was never set changes nothing.
    loader.set_variable("X", std::nullopt);
    loader.set_variable("absent", std::nullopt);
    loader.set_variable("b", "new b");
    EXPECT_EQ(loader.var_names(), (std::vector<std::string>{"A", "B", "M", "Z"}));
    EXPECT_EQ(loader.var_values(), (std::vector<std::string>{"va", "new b", "vm", "vz"}));
    EXPECT_EQ(loader.process_string("%a%|%B%|%m%|%Z%|%x%"), "va|new b|vm|vz|");
}

TEST(TemplateLoader, RefusesAnUnclosedReference) {
    TEMPLATE_LOADER loader;
    // The reason depends on what follows the open %: with text after it the whole line is quoted,
    // while a % at the very end is a scanning error. In %%% the first two are a pair and the third
    // stands alone.
    const std::vector<ExpansionCase> cases{
        {"a%b", "Missing % in template string \"a%b\""},
        {"%NAME%%x", "Missing % in template string \"%NAME%%x\""},
        {"50%", "Template scanning error"},
        {"%%%", "Template scanning error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        try {
            loader.process_string(c.line);
            // Reached only when nothing was thrown; without it such a case would pass unnoticed.
            ADD_FAILURE() << "expanded";
        } catch (const TemplateFailure& failure) {
            EXPECT_EQ(failure.what(), c.expanded);
        }
    }
}

// Void lines mean that reading must fail, whereas an empty list is the valid result for an empty
// file.
struct FileCase {
    std::string bytes;
    std::optional<TemplateLines> lines;
    std::string failure;
};

TEST(TemplateLoader, ReadsEveryLineOfATemplateFileOrNone) {
    TempFolder folder;
    TEMPLATE_LOADER loader;
    loader.set_template_folder(folder.path(""));
    loader.set_template_name("t.qnt");
    loader.set_variable("NAME", "Foo");

    const std::vector<FileCase> cases{
        {"a%NAME%\r\n\r\nb\r\n", TemplateLines{"aFoo", "", "b"}, ""},
        {"a%NAME%\n\nb", TemplateLines{"aFoo", "", "b"}, ""},
        {"", TemplateLines{}, ""},
        {"good\r\nbad %NAME\r\n", std::nullopt, "Missing % in template string \"bad %NAME\""},
        {"good\n100%\n", std::nullopt, "Template scanning error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        folder.write("t.qnt", c.bytes);
        EXPECT_TRUE(loader.is_available());
        // The same loader reads each rewritten file afresh. One bad line discards the good ones
        // before it.
        EXPECT_EQ(loader.get_text(), c.lines);
        if (!c.lines) {
            EXPECT_EQ(loader.failure(), c.failure);
        }
    }
}

TEST(TemplateLoader, MissingTemplateIsNotAvailable) {
    TempFolder folder;
    TEMPLATE_LOADER loader;
    loader.set_template_folder(folder.path(""));
    loader.set_template_name("absent.qnt");
    EXPECT_FALSE(loader.is_available());
    EXPECT_EQ(loader.get_text(), std::nullopt);
}

TEST(TemplateLoader, NameStandsAloneWithoutAFolder) {
    TempFolder folder;
    folder.write("t.qnt", "x\n");
    TEMPLATE_LOADER loader;
    loader.set_template_name(folder.path("t.qnt"));
    // Void and empty folder must act alike: the name is used as the path, with no separator put in
    // front.
    for (const std::optional<std::string>& none : {std::optional<std::string>(), std::optional<std::string>("")}) {
        loader.set_template_folder(none);
        EXPECT_EQ(loader.template_path(), folder.path("t.qnt"));
        EXPECT_EQ(loader.get_text(), TemplateLines{"x"});
    }
}

}  // namespace
