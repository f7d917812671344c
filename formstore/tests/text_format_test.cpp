/*
 * Checks the text form of a form base from both sides: the exact lines that saving writes, and
 * what opening or appending such lines accepts, changes or refuses. Data travels through files in
 * a temporary folder: a base is saved and its bytes searched or compared, or lines are joined,
 * written and opened. Whether two bases hold the same is judged by comparing their listings. Item
 * titles depend on two name files that the fixture writes before each test and removes after it,
 * so a test that takes them away changes which names can be written and read.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <stdlib.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "NameServer.h"
#include "base_listing.h"
#include "testing/file_size_limit.h"
#include "loomstore.h"
#include "owned_base.h"
#include "private_windir.h"
#include "testing/temp_folder.h"

namespace {

// The numbers appear in files too: an item without a name shows its kind as the second number of
// its title, so an integer of sign 99 is titled "Unknown signature (99; 10)". The enum is unscoped
// so that its values pass as int32_t.
enum Kind : int32_t { Ordered = 1, Sorted = 2, Integer = 10, String = 11, Boolean = 12, Character = 13, Double = 14 };

// Each line holds a name, the sign it stands for and its default kind. Some entries exist for edge
// cases: Caption has default kind 0, so its items need a kind word; "end" and "endDate" resemble
// the line that closes a container; sign 0 stays unnamed in spite of its entry.
constexpr const char* property_names =
    "Width 7 10\n"
    "Ratio 11 14\n"
    "Widgets 51 1\n"
    "Caption 8 0\n"
    "Visible 16 12\n"
    "Letter 18 13\n"
    "endDate 20 10\n"
    "end 21 1\n"
    "Zero 0 10\n"
    "Colour 76 10\n"
    "Anchor 150 11\n"
    "Reference 151 11\n";
// Names used for the children of a widget list. Sign 1 is free to mean Button here because these
// names are kept apart from the property names.
constexpr const char* widget_names = "Button 1 2\n";

// Lines joined as a text form file joins them: no line end after the last.
std::string joined(const std::vector<std::string>& lines, const char* line_end = "\r\n") {
    // The line end goes before a line once the text holds something, so the first line must not be
    // empty or it would vanish without a line end. Lists here begin with a header line.
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : line_end) + line;
    return text;
}

// These six lines fix the line numbers that error messages are checked against. Project type packs
// two values: -268566498 is 0xEFFE001E, with type 0xEFFE in the high half and revision 30 (0x1E)
// in the low half.
const std::vector<std::string> header_lines = {
    "\"Viewloom text resource file\"",
    "Text Form Version = 1",
    "Project type = -268566498",
    "Project name = \"Demo\"",
    "Custom data = 5",
    "First Form Id = 10001",
};

// The header, then class A with form 1 "Main" holding the given item lines.
std::vector<std::string> file_with_items(const std::vector<std::string>& items) {
    std::vector<std::string> lines = header_lines;
    lines.insert(lines.end(), {"Class \"A\"", "   Form 1", "      Alias = \"Main\""});
    lines.insert(lines.end(), items.begin(), items.end());
    lines.insert(lines.end(), {"   end -- 1", "end -- A"});
    return lines;
}

// The lines with one line replaced by the given text, which may hold several lines, or removed.
std::vector<std::string> edited(std::vector<std::string> lines, const std::string& line,
                                const std::optional<std::string>& replacement) {
    // Only the first equal line is changed, and in a copy, so the caller's list stays usable for
    // the next case. The return straight after the change also means that the iterator is not used
    // after erase has invalidated it.
    for (auto at = lines.begin(); at != lines.end(); ++at) {
        if (*at != line) continue;
        if (replacement)
            *at = *replacement;
        else
            lines.erase(at);
        return lines;
    }
    // A case whose line has a typing error would otherwise test the unedited file. The failure is
    // recorded and the test goes on.
    ADD_FAILURE() << "no line " << line;
    return lines;
}

// Lists the items below the form without the form itself. A missing form gives a text that matches
// no expected listing, so the comparison fails instead of the walk running on a null handle.
std::string children_of_form(FormBaseHandle base) {
    ItemHandle form = vlf_get_form(base, "A", 1);
    if (!form) return "(no form)";
    std::string listing;
    for (ItemPosition p = vlf_get_first_prop_position(form); p; p = vlf_get_next_prop_position(form, p))
        listing += item_listing(vlf_item_by_position(form, p));
    return listing;
}

// Class A, form 1 "Main": integer 7 = -5, double 11 = 0.1234567, ordered 51 -> sorted 1 ->
// string 8 "OK".
OwnedBase demo_base() {
    // The items cover a plain value, a double and a widget list with a widget that has a property,
    // which gives three levels of nesting below the class.
    OwnedBase base(vlf_new_base("Demo", 0xEFFE));
    ItemHandle form = vlf_add_form(base.get(), "A", 1, "Main");
    vlf_add_property(form, Integer, 7, "-5");
    // The double is set as a number after the item is made without a value, so no conversion from
    // text takes part in what the base holds.
    vlf_set_prop_double(vlf_add_property(form, Double, 11, nullptr), 0.1234567);
    ItemHandle widgets = vlf_add_property(form, Ordered, 51, nullptr);
    ItemHandle button = vlf_add_property(widgets, Sorted, 1, nullptr);
    vlf_add_property(button, String, 8, "OK");
    return base;
}

// Gives each test its own folder and fresh name files. Tests either call saved_text and then
// reopened, which share base.txt, or opened_text with lines of their own.
class TextFormBase : public testing::Test {
protected:
    void SetUp() override {
        // The library must look for names only in the private folder, or a test could read name
        // files of the machine. A failed ASSERT here keeps the test body from running; TearDown
        // still runs.
        ASSERT_EQ(loomstore::property_name_places(), std::vector<std::string>{name_path("vl_const")})
            << "windir was set after the library read it";
        write_name_files(property_names, widget_names);
    }
    void TearDown() override { remove_name_files(); }

    static std::string name_path(const char* file) { return name_folder() + "/" + file; }

    static void write_name_files(const char* properties, const char* widgets) {
        // The unnamed streams close at the end of their statements, so the content is on disk
        // before the library looks for it. Binary mode keeps the line feeds as they are.
        std::ofstream(name_path("vl_const"), std::ios::binary | std::ios::trunc) << properties;
        std::ofstream(name_path("vllib_const"), std::ios::binary | std::ios::trunc) << widgets;
    }

    // Removing a file that is not there is no error for std::filesystem::remove, so TearDown may
    // run after a test has already called this.
    static void remove_name_files() {
        std::filesystem::remove(name_path("vl_const"));
        std::filesystem::remove(name_path("vllib_const"));
    }

    // Saves as text and gives the bytes written.
    std::string saved_text(FormBaseHandle base) {
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. After a
        // failed save the function still returns what it reads from base.txt.
        EXPECT_EQ(vlf_saveastext_base(base, folder.path("base.txt").c_str()), 1);
        return folder.read("base.txt");
    }

    // Reads base.txt, so saved_text must have run first; what comes back is the last base saved.
    // The result is empty when the library refuses the file.
    OwnedBase reopened() { return OwnedBase(vlf_open_base(folder.path("base.txt").c_str())); }

    // Each call overwrites in.txt. Callers test the returned base, which is empty when the text
    // was refused.
    OwnedBase opened_text(const std::string& text) {
        folder.write("in.txt", text);
        return OwnedBase(vlf_open_base(folder.path("in.txt").c_str()));
    }

    // googletest makes a new fixture object for each test, so files do not pass from one test to
    // another, but the cases of one test share the folder.
    TempFolder folder;
};

// Compares the whole file, so line ends, indentation, the order of items and the missing line end
// after the last line are all fixed. Caption carries a kind word because its default kind is 0,
// while Width, whose default is 10, needs none.
TEST_F(TextFormBase, SavesTheDemoBaseExactlyAndReopensItEqual) {
    OwnedBase base = demo_base();
    const std::string expected = joined({
        "\"Viewloom text resource file\"",
        "Text Form Version = 1",
        "Project type = -268566498",
        "Project name = \"Demo\"",
        "Custom data = 0",
        "First Form Id = 10001",
        "Class \"A\"",
        "   Form 1",
        "      Alias = \"Main\"",
        "      Width = -5",
        "      Ratio = 0.1234567",
        "      Widgets",
        "         Button",
        "            <string> Caption = \"OK\"",
        "         end",
        "      end",
        "   end -- 1",
        "end -- A",
    });
    EXPECT_EQ(saved_text(base.get()), expected);
    // A successful save turns the base in memory into a text base; the tests of refused saves
    // expect 0 here instead.
    EXPECT_EQ(vlf_is_text_base(base.get()), 1);

    OwnedBase again = reopened();
    ASSERT_TRUE(again);
    EXPECT_EQ(vlf_is_text_base(again.get()), 1);
    EXPECT_EQ(base_listing(again.get()), base_listing(base.get()));
}

// A title is the bare name when the item has the name's default kind, and the name after a kind
// word otherwise. Without a usable name it gives the sign and kind as numbers. "end" gets a kind
// word even in its default kind, since a bare "end" would close the container around it.
TEST_F(TextFormBase, TitlesItemsSoThatTheyReadBackAsTheSameItems) {
    const struct {
        const char* what;
        // Chooses which names apply. The same integer of sign 7 is "Width" in a form but "Unknown
        // widget (7; 10)" in a widget list, because 7 is not among the widget names.
        bool in_widget_list;
        int32_t kind;
        int32_t sign;
        const char* value;
        const char* line;
    } cases[] = {
        {"name of the item's kind", false, Integer, 7, "-5", "Width = -5"},
        {"name of another default kind", false, String, 7, "text", "<string> Width = \"text\""},
        {"name without default kind", false, Integer, 8, "3", "<integer> Caption = 3"},
        {"boolean", false, Boolean, 16, "false", "Visible = False"},
        {"character", false, Character, 18, "q", "Letter = 'q'"},
        {"double", false, Double, 11, "2.5", "Ratio = 2.5"},
        {"name starting with end", false, Integer, 20, "3", "endDate = 3"},
        {"container named end", false, Ordered, 21, nullptr, "<ordinary> end"},
        {"widget list of another kind", false, Sorted, 51, nullptr, "<sorted> Widgets"},
        {"sign without name", false, Integer, 99, "3", "Unknown signature (99; 10) = 3"},
        {"negative sign", false, String, -7, "neg", "Unknown signature (-7; 11) = \"neg\""},
        {"sign 0, named in the file", false, Integer, 0, "1", "Unknown signature (0; 10) = 1"},
        {"widget name", true, Sorted, 1, nullptr, "Button"},
        {"widget without name", true, Sorted, 77, nullptr, "Unknown widget (77; 2)"},
        {"widget with negative sign", true, Integer, -3, "4", "Unknown widget (-3; 10) = 4"},
        {"property name among widgets", true, Integer, 7, "4", "Unknown widget (7; 10) = 4"},
        {"quotes in a string", false, String, 8, "say \"hi\" \"", "<string> Caption = \"say \"hi\" \"\""},
        {"empty string", false, String, 8, "", "<string> Caption = \"\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OwnedBase base(vlf_new_base("Demo", 0xEFFE));
        ItemHandle form = vlf_add_form(base.get(), "A", 1, "Main");
        ItemHandle parent = c.in_widget_list ? vlf_add_property(form, Ordered, 51, nullptr) : form;
        ASSERT_TRUE(vlf_add_property(parent, c.kind, c.sign, c.value));
        // Indentation grows by three blanks a level: six for an item of the form, nine for an item
        // of a widget list in that form.
        const std::string indent(c.in_widget_list ? 9 : 6, ' ');
        // The line ends on both sides make this a match of a whole line. Without them "Width = -5"
        // would also be found within "<string> Width = -5".
        EXPECT_NE(saved_text(base.get()).find("\r\n" + indent + c.line + "\r\n"), std::string::npos);
        OwnedBase again = reopened();
        ASSERT_TRUE(again);
        EXPECT_EQ(base_listing(again.get()), base_listing(base.get()));
    }
}

// Form sign 51 equals that of Widgets in the property names. If the writer looked only at the
// parent's sign, it would take the form for a widget list and title its item "Unknown widget (7;
// 10)" instead of "Width".
TEST_F(TextFormBase, NamesAFormsItemsAsPropertiesWhateverTheFormsSign) {
    // Only a binary file gives a form a sign of its choice: here the widget list's.
    std::string bytes;
    // Copies the four bytes as they lie in memory, so the file gets the byte order of the machine
    // that runs the test.
    const auto int32 = [&](int32_t value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); };
    // A text is its length as a 32-bit number followed by its bytes, with no terminating zero:
    // "Demo" takes 4 + 4 bytes.
    const auto text = [&](const std::string& value) {
        int32(static_cast<int32_t>(value.size()));
        bytes += value;
    };
    // An item starts with its kind in one byte and its sign in four; a value follows straight
    // after, as the 4 of Width does below.
    const auto child = [&](int32_t tag, int32_t sign) {
        bytes += static_cast<char>(tag);
        int32(sign);
    };
    text("Viewloom resource file\n");
    int32(-268566498);
    text("Demo");
    int32(0);
    int32(52);  // next sign
    int32(1);   // one class, "A", with form 1 of sign 51
    int32(1);
    text("A");
    int32(1);
    int32(51);
    text("Main");
    int32(1);  // the form root: form 51 holding Width = 4
    child(Sorted, 51);
    int32(1);
    child(Integer, 7);
    int32(4);
    folder.write("in.vlf", bytes);
    OwnedBase base(vlf_open_base(folder.path("in.vlf").c_str()));
    ASSERT_TRUE(base);
    EXPECT_NE(saved_text(base.get()).find("\r\n      Width = 4\r\n"), std::string::npos);
}

// Values use up to 17 significant digits, keep the point even with nothing after it and have at
// least three exponent digits. The cases lie around the changes of notation: 0.5 is plain but
// 0.0625 becomes 6.25e-002, and 2^97, about 1.58e29, is plain but 1e30 becomes 1.e+030.
TEST_F(TextFormBase, WritesDoublesWithTheDigitsThatReadBackTheSameValue) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.1234567, "0.1234567"},
        {2.0, "2."},
        {2.5, "2.5"},
        {0.5, "0.5"},
        {-0.0, "-0."},
        {0.05, "5.0000000000000003e-002"},
        {0.0625, "6.25e-002"},
        {123456.0, "123456."},
        {std::ldexp(1.0, 97), "158456325028528680000000000000."},
        {1e30, "1.e+030"},
        {std::ldexp(-1.0, 1000), "-1.0715086071862673e+301"},
        {0.1 + 0.2, "0.30000000000000004"},
        {std::numeric_limits<double>::denorm_min(), "4.9406564584124654e-324"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        OwnedBase base(vlf_new_base("Demo", 0xEFFE));
        vlf_set_prop_double(vlf_add_property(vlf_add_form(base.get(), "A", 1, "Main"), Double, 11, nullptr), c.value);
        EXPECT_NE(saved_text(base.get()).find(std::string("\r\n      Ratio = ") + c.text + "\r\n"), std::string::npos);
        OwnedBase again = reopened();
        ASSERT_TRUE(again);
        // Listings show doubles in hexadecimal, for example -0.5 as -0x1p-1, so equal listings
        // mean that no digit was lost on the way through decimal text.
        EXPECT_EQ(base_listing(again.get()), base_listing(base.get()));
    }
}

// Puts 3000 characters in the project name, class name, alias and a string value, the four places
// where a line's length depends on the user's text.
TEST_F(TextFormBase, ReadsLinesWholeHoweverLong) {
    const std::string long_text(3000, 'x');
    OwnedBase base(vlf_new_base(long_text.c_str(), 0xEFFE));
    vlf_add_property(vlf_add_form(base.get(), long_text.c_str(), 1, long_text.c_str()), String, 8, long_text.c_str());
    // Called only to write base.txt for reopened; the returned text is not needed.
    saved_text(base.get());
    OwnedBase again = reopened();
    ASSERT_TRUE(again);
    EXPECT_EQ(base_listing(again.get()), base_listing(base.get()));
}

TEST_F(TextFormBase, WritesUnknownTitlesWithoutNameFilesAndRefusesNamedLines) {
    // Removed before the save, so the names must not come from an earlier test in the same
    // process. Signs and kinds written as numbers let the file be read back without names.
    remove_name_files();
    OwnedBase base = demo_base();
    const std::string text = saved_text(base.get());
    for (const char* line : {"      Unknown signature (7; 10) = -5", "      Unknown signature (51; 1)",
                             "         Unknown widget (1; 2)", "            Unknown signature (8; 11) = \"OK\""})
        EXPECT_NE(text.find(std::string("\r\n") + line + "\r\n"), std::string::npos) << line;
    OwnedBase again = reopened();
    ASSERT_TRUE(again);
    EXPECT_EQ(base_listing(again.get()), base_listing(base.get()));

    // The opposite direction cannot work: "Width" has no sign to be found anywhere, so the file is
    // refused.
    EXPECT_FALSE(opened_text(joined(file_with_items({"      Width = -5", "      Widgets", "      end"}))));
}

// Covers input that saving would not produce. Indentation does not decide nesting, only container
// and end lines do; an unknown kind word falls back to the default kind, and a boolean is true
// only for "true" in whatever case, so "yes" gives false.
TEST_F(TextFormBase, ReadsItemLinesAsWrittenByHand) {
    const struct {
        const char* what;
        std::vector<std::string> items;
        // The form's items are listed by sign, not in file order: in the case "end with blanks
        // closes", Width = 2 comes after the container but is listed first, since 7 is below 21. A
        // string with no quotes is listed as absent, which differs from an empty string.
        const char* children;
    } cases[] = {
        {"named value", {"      Width = -5"}, "7 kind 10 -5\n"},
        {"kind word before the name", {"      <string> Width = \"w\""}, "7 kind 11 \"w\"\n"},
        {"unknown kind word takes the default", {"      <int> Width = 3"}, "7 kind 10 3\n"},
        {"name starting with end", {"      endDate = 3"}, "20 kind 10 3\n"},
        {"end with blanks closes", {"      <ordinary> end", "         Width = 1", "         end   ", "      Width = 2"},
         "7 kind 10 2\n21 kind 1 children 1\n  7 kind 10 1\n"},
        {"end with a comment closes",
         {"      Widgets", "         Button", "         end -- Button", "      end -- Widgets", "      Width = 2"},
         "7 kind 10 2\n51 kind 1 children 1\n  1 kind 2 children 0\n"},
        {"widget list children by widget names",
         {"      Widgets", "         Button", "         end", "      end"},
         "51 kind 1 children 1\n  1 kind 2 children 0\n"},
        {"string from the first to the last quote", {"      <string> Caption = \"say \"hi\" now\""},
         "8 kind 11 \"say \"hi\" now\"\n"},
        {"string without closing quote", {"      <string> Caption = \"open end"}, "8 kind 11 \"open end\"\n"},
        {"string without quotes", {"      <string> Caption = bare"}, "8 kind 11 absent\n"},
        {"booleans", {"      Visible = tRuE", "      Unknown signature (17; 12) = yes"},
         "16 kind 12 true\n17 kind 12 false\n"},
        {"characters", {"      Letter = '''", "      Unknown signature (19; 13) = none"},
         "18 kind 13 '\n19 kind 13 \n"},
        {"negative signs in Unknown titles",
         {"      Unknown signature (-7; 11) = \"neg\"", "      Unknown widget (-3; 10) = -4"},
         "-7 kind 11 \"neg\"\n-3 kind 10 -4\n"},
        {"doubles from the first digit", {"      Ratio = -.5", "      Unknown signature (12; 14) = 5.e-002"},
         "11 kind 14 -0x1p-1\n12 kind 14 0x1.999999999999ap-5\n"},
        {"blank lines and tabs", {"", "\t\tWidth = 1", "   "}, "7 kind 10 1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OwnedBase base = opened_text(joined(file_with_items(c.items)));
        ASSERT_TRUE(base);
        EXPECT_EQ(children_of_form(base.get()), c.children);
    }
}

// The low half of Project type decides which header lines follow. Revision 0 stops there, revision
// 1 adds the name and revision 3 adds Custom data, while the revision 30 headers also carry First
// Form Id. Reading a line that the revision lacks would swallow the class line.
TEST_F(TextFormBase, ReadsHeaderValuesByRevision) {
    const std::vector<std::string> body = {"Class \"A\"", "   Form 1", "      Alias = \"Main\"", "      Colour = 0",
                                           "   end -- 1", "end -- A"};
    const struct {
        const char* what;
        std::vector<std::string> header;
        const char* line_end;
        const char* name;
        // At revision 30 the type is the high half of Project type: 305397790 is 0x1234001E and
        // gives 0x1234. At revision 3 the high half of 305397763, also 0x1234, is passed over and
        // the type is 0xEFFE.
        int32_t type;
        // The whole Project type number as stored, with both halves, not just the revision.
        int32_t version;
        int32_t prefixes;
        // Follows from Custom data: 5 and 1 both have their lowest bit set and give 1, while 0 or
        // a missing line gives 0.
        int32_t flag;
        // The body stores Colour = 0 in each case. Revisions 0 and 1 read it as 0x40000000,
        // revisions 3 and 30 leave it 0, so reading converts the colour by revision.
        int32_t colour;
    } cases[] = {
        {"revision 30", header_lines, "\r\n", "Demo", 0xEFFE, -268566498, 1, 1, 0},
        {"revision 0 holds no name",
         {"\"Viewloom text resource file\"", "Text Form Version = 1", "Project type = 0"},
         "\r\n", "C:\\VL", 0xEFFE, 0, 0, 0, 0x40000000},
        {"revision 1 holds no custom data",
         {"\"Viewloom text resource file\"", "Text Form Version = 1", "Project type = 1", "Project name = \"Old\""},
         "\r\n", "Old", 0xEFFE, 1, 0, 0, 0x40000000},
        {"revision 3 keeps the Eiffel type",
         {"\"Viewloom text resource file\"", "Text Form Version = 1", "Project type = 305397763",
          "Project name = \"Old\"", "Custom data = 1"},
         "\r\n", "Old", 0xEFFE, 305397763, 0, 1, 0},
        {"another project type hides the name",
         {"\"Viewloom text resource file\"", "Text Form Version = 1", "Project type = 305397790",
          "Project name = \"Other\"", "Custom data = 0"},
         "\r\n", ".\\", 0x1234, 305397790, 1, 0, 0},
        {"LF line ends", header_lines, "\n", "Demo", 0xEFFE, -268566498, 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = c.header;
        lines.insert(lines.end(), body.begin(), body.end());
        OwnedBase base = opened_text(joined(lines, c.line_end));
        ASSERT_TRUE(base);
        EXPECT_STREQ(vlf_get_project_name(base.get()), c.name);
        EXPECT_EQ(vlf_get_project_type(base.get()), c.type);
        EXPECT_EQ(vlf_get_resource_version(base.get()), c.version);
        EXPECT_EQ(vlf_has_prefixes(base.get()), c.prefixes);
        EXPECT_EQ(vlf_get_custom_flag(base.get(), 1), c.flag);
        ItemHandle form = vlf_get_form(base.get(), "A", 1);
        ASSERT_TRUE(form);
        EXPECT_EQ(vlf_get_prop_int(vlf_get_prop(form, 76)), c.colour);
    }
}

// A text file stores only the first sign; later forms count up from it in file order. A stored
// number of 20000 gives 20000 and 20001, while 5 or 0 is raised to 10001.
TEST_F(TextFormBase, NumbersFormsFromTheFirstFormIdButAboveTheFormSigns) {
    const std::vector<std::string> forms = {"Class \"A\"",  "   Form 1", "      Alias = \"One\"", "   end -- 1",
                                            "   Form 2",    "      Alias = \"Two\"", "   end -- 2", "end -- A"};
    const struct {
        const char* what;
        // Without a value the header line is left out. The reader must then take the next line as
        // the class line, or the forms after it would be lost.
        std::optional<std::string> first_form_line;
        int32_t first_sign;
    } cases[] = {
        {"stored", "First Form Id = 20000", 20000},
        {"below the form signs", "First Form Id = 5", 10001},
        {"of a base without forms", "First Form Id = 0", 10001},
        {"missing, which consumes no line", std::nullopt, 10001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = edited(header_lines, "First Form Id = 10001", c.first_form_line);
        lines.insert(lines.end(), forms.begin(), forms.end());
        OwnedBase base = opened_text(joined(lines));
        ASSERT_TRUE(base);
        EXPECT_EQ(vlf_get_form_sign(base.get(), "A", 1), c.first_sign);
        EXPECT_EQ(vlf_get_form_sign(base.get(), "A", 2), c.first_sign + 1);
        // The next free sign must follow the signs just given out, or a new form would share one
        // with a form already read. For 20000 it is 20002.
        EXPECT_EQ(vlf_get_item_sign(vlf_add_form(base.get(), "B", 1, "")), c.first_sign + 2);
    }
}

TEST_F(TextFormBase, GivesSavedFormsConsecutiveSigns) {
    OwnedBase base(vlf_new_base("Demo", 0xEFFE));
    // With no form there is no first sign to store, so 0 is written. It is also the last line of
    // the file and therefore has no line end.
    EXPECT_TRUE(saved_text(base.get()).ends_with("\r\nFirst Form Id = 0"));
    for (int32_t id = 1; id <= 5; ++id) vlf_add_form(base.get(), "A", id, "");
    // Removing forms 3 and 4 leaves the signs 10001, 10002 and 10005. The gap cannot be stored, so
    // reading gives form 5 the sign 10003 and the next new form 10004.
    vlf_remove_form(base.get(), vlf_get_form(base.get(), "A", 3));
    vlf_remove_form(base.get(), vlf_get_form(base.get(), "A", 4));

    saved_text(base.get());
    OwnedBase again = reopened();
    ASSERT_TRUE(again);
    EXPECT_EQ(vlf_get_form_sign(again.get(), "A", 1), 10001);
    EXPECT_EQ(vlf_get_form_sign(again.get(), "A", 2), 10002);
    EXPECT_EQ(vlf_get_form_sign(again.get(), "A", 5), 10003);
    EXPECT_EQ(vlf_get_item_sign(vlf_add_form(again.get(), "A", 6, "")), 10004);
}

// For type 0xCAFE the file gets ".\" in place of "Secret". The backslash stands single in the
// file, since strings are written without escapes.
TEST_F(TextFormBase, WritesTheHiddenProjectNameOfItsType) {
    OwnedBase base(vlf_new_base("Secret", 0xCAFE));
    EXPECT_NE(saved_text(base.get()).find("\r\nProject name = \".\\\"\r\n"), std::string::npos);
}

// Anchors are entered in the base's register while it is read, even when they lie inside a widget,
// so they can be looked up without any further call.
TEST_F(TextFormBase, RegistersAnchorsOfTheBaseRead) {
    OwnedBase base = opened_text(
        joined(file_with_items({"      Widgets", "         Button", "            Anchor = \"shared\"", "         end",
                                "      end"})));
    ASSERT_TRUE(base);
    EXPECT_EQ(vlf_get_anchors_count(base.get()), 1);
    EXPECT_TRUE(vlf_find_anchor_by_name("shared"));
}

TEST_F(TextFormBase, RefusesFilesThatAreNoWholeBase) {
    const std::vector<std::string> valid = file_with_items({"      Width = -5"});
    // Shows that the unedited file opens, so each refusal below comes from the one edit of its
    // case.
    ASSERT_TRUE(opened_text(joined(valid)));
    std::string deep;
    // Each line opens one more container inside the last. At 5000 levels the reader has to stop
    // with a refusal instead of descending until the stack runs out.
    for (int level = 0; level < 5000; ++level) deep += "Unknown signature (5; 1)\r\n";
    const struct {
        const char* what;
        const char* line;
        // No value removes the line. A text with line ends of its own puts several lines in its
        // place, which is how a second Form 1 or a whole container gets into the file.
        std::optional<std::string> replacement;
    } cases[] = {
        {"no Text Form Version", "Text Form Version = 1", std::nullopt},
        {"no Project type", "Project type = -268566498", std::nullopt},
        {"no Project name", "Project name = \"Demo\"", std::nullopt},
        {"no Custom data", "Custom data = 5", std::nullopt},
        {"no Alias", "      Alias = \"Main\"", std::nullopt},
        {"class name without quotes", "Class \"A\"", "Class A"},
        {"unknown kind", "      Width = -5", "      Unknown signature (7; 99) = 1"},
        {"sign twice in a form", "      Width = -5", "      Width = -5\r\n      Width = 4"},
        {"form id twice in a class", "   end -- 1",
         "   end -- 1\r\n   Form 1\r\n      Alias = \"Again\"\r\n   end -- 1"},
        {"number beyond 32 bits", "      Width = -5", "      Width = 4294967296"},
        {"double out of range", "      Width = -5", "      Ratio = 1e999"},
        {"containers nested too deep", "      Width = -5", deep},
        {"name the property names do not hold", "      Width = -5", "      Wdth = -5"},
        {"unknown name with its deeper lines and its end", "      Width = -5",
         "      Mystery\r\n         Width = 1\r\n      end\r\n      Width = 5"},
        {"widget name among properties", "      Width = -5", "      Button\r\n      end"},
        {"property name among widgets", "      Width = -5", "      Widgets\r\n         Width = 1\r\n      end"},
        {"kind word without its closing bracket", "      Width = -5", "      <integer Width = -5"},
        {"container without its end line", "      Width = -5", "      Widgets\r\n         Button\r\n         end"},
        {"form without its end line", "   end -- 1", std::nullopt},
        {"class without its end line", "end -- A", std::nullopt},
        {"header number cut before its value", "Custom data = 5", "Custom data = "},
        {"First Form Id cut before its value", "First Form Id = 10001", "First Form Id ="},
        {"form id cut before its value", "   Form 1", "   Form"},
        {"integer cut before its value", "      Width = -5", "      Width = "},
        {"value line cut after its name", "      Width = -5", "      Width"},
        {"string cut before its value", "      Width = -5", "      <string> Caption ="},
        {"boolean cut before its value", "      Width = -5", "      Visible = "},
        {"character cut before its value", "      Width = -5", "      Letter ="},
        {"double cut before its value", "      Width = -5", "      Ratio ="},
        {"Unknown title cut before its kind", "      Width = -5", "      Unknown signature (7; "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A refusal must cover the whole file. The "Mystery" case shows why: skipping the unknown
        // block would leave a valid Width = 5 and silently drop what the block held.
        EXPECT_FALSE(opened_text(joined(edited(valid, c.line, c.replacement))));
    }
}

// Saving writes First Form Id = 0 only for a base without forms. A header that names 10001 but has
// no class after it must therefore have lost its end.
TEST_F(TextFormBase, TellsAFileWithoutFormsFromOneCutAfterItsHeader) {
    const struct {
        const char* what;
        std::optional<std::string> first_form_line;
        bool opens;
    } cases[] = {
        {"First Form Id 0, as written for a base without forms", "First Form Id = 0", true},
        {"First Form Id of a form that is not there", "First Form Id = 10001", false},
        {"no First Form Id", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OwnedBase base = opened_text(joined(edited(header_lines, "First Form Id = 10001", c.first_form_line)));
        EXPECT_EQ(base != nullptr, c.opens);
        if (base) {
            EXPECT_EQ(vlf_get_class_count(base.get()), 0);
        }
    }
}

// Every block of the format ends with a line of its own, so a base of one class cut anywhere is
// either seen to be cut or still holds everything: only its last end line can lose its comment.
TEST_F(TextFormBase, OpensEveryCutOfABaseWholeOrNotAtAll) {
    OwnedBase base = demo_base();
    ItemHandle second = vlf_add_form(base.get(), "A", 2, "Second");
    // The inner call returns the widget list, which at once becomes the parent of the button.
    // Together with the boolean and the character, the second form adds value kinds that demo_base
    // lacks.
    vlf_add_property(vlf_add_property(second, Ordered, 51, nullptr), Sorted, 1, nullptr);
    vlf_add_property(second, Boolean, 16, "false");
    vlf_add_property(second, Character, 18, "q");
    const std::string text = saved_text(base.get());
    // The reopened base lives only to the end of this statement; the listing is a string of its
    // own and stays valid for the loop.
    const std::string whole = base_listing(reopened().get());
    ASSERT_EQ(whole, base_listing(base.get()));

    // Runs from an empty file up to one byte short of the whole; the uncut text was checked just
    // above.
    for (std::size_t cut = 0; cut < text.size(); ++cut) {
        SCOPED_TRACE("cut at byte " + std::to_string(cut) + " of " + std::to_string(text.size()));
        OwnedBase opened = opened_text(text.substr(0, cut));
        // Both results are allowed, but an opened base must be complete. Cutting "end -- A" down
        // to "end" may still open, for example, because only the comment is gone.
        if (opened) {
            EXPECT_EQ(base_listing(opened.get()), whole);
        }
    }
}

TEST_F(TextFormBase, NamesTheFileTheLineTheNameAndTheNameFileOfANameItCannotResolve) {
    const struct {
        const char* what;
        bool name_files;
        std::string item_lines;
        std::string reason;
    } cases[] = {
        {"property name", true, "      Wdth = -5",
         "line 10: the name \"Wdth\" is not in the name file " + name_path("vl_const")},
        {"widget name", true, "      Widgets\r\n         Knob\r\n         end\r\n      end",
         "line 11: the name \"Knob\" is not in the name file " + name_path("vllib_const")},
        {"no name files", false, "      Width = -5",
         "line 10: the name \"Width\" is in no name file: there is none at " + name_path("vl_const")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.name_files) remove_name_files();
        // Capturing must be ended before the next case starts it again. The check in between is an
        // EXPECT, which does not leave the function, so the captured text is always fetched.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(opened_text(joined(file_with_items({c.item_lines}))));
        // Compares everything written to the error stream, so a second message or a missing line
        // end would fail as well.
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "loomstore: cannot read the form base " + folder.path("in.txt") + ": " + c.reason + "\n");
        // Puts the files back after a case that removed them, so the cases do not depend on their
        // order.
        write_name_files(property_names, widget_names);
    }
}

// A value takes one line, and strings have no escapes, so a line feed or carriage return would
// split it into lines that read back as something else. Infinity and NaN have no digits to write.
// Such a base has to be refused before the old file is touched.
TEST_F(TextFormBase, RefusesToSaveWhatALineCannotHold) {
    const struct {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; they get the
        // base and its form as arguments.
        void (*spoil)(FormBaseHandle base, ItemHandle form);
    } cases[] = {
        {"line feed in a string", [](FormBaseHandle, ItemHandle form) { vlf_add_property(form, String, 8, "a\nb"); }},
        {"carriage return in a string",
         [](FormBaseHandle, ItemHandle form) { vlf_add_property(form, String, 8, "a\rb"); }},
        {"line break in an alias", [](FormBaseHandle base, ItemHandle) { vlf_set_form_alias(base, "A", 1, "a\nb"); }},
        {"line break in a class name", [](FormBaseHandle base, ItemHandle) { vlf_add_form(base, "B\nC", 1, ""); }},
        {"line break in the project name",
         [](FormBaseHandle base, ItemHandle) { vlf_set_project_name(base, "Demo\r\n"); }},
        {"line feed character", [](FormBaseHandle, ItemHandle form) { vlf_add_property(form, Character, 18, "\n"); }},
        {"infinite double",
         [](FormBaseHandle, ItemHandle form) {
             vlf_set_prop_double(vlf_add_property(form, Double, 11, nullptr), std::numeric_limits<double>::infinity());
         }},
        {"double that is no number",
         [](FormBaseHandle, ItemHandle form) {
             vlf_set_prop_double(vlf_add_property(form, Double, 11, nullptr), std::nan(""));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OwnedBase base(vlf_new_base("Demo", 0xEFFE));
        c.spoil(base.get(), vlf_add_form(base.get(), "A", 1, "Main"));
        folder.write("base.txt", "old");
        EXPECT_EQ(vlf_saveastext_base(base.get(), folder.path("base.txt").c_str()), 0);
        EXPECT_EQ(folder.read("base.txt"), "old");
        // The file from before must be the only entry, so a refused save may not leave a partly
        // written file under another name either.
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"base.txt"});
        EXPECT_EQ(vlf_is_text_base(base.get()), 0);
    }
}

TEST_F(TextFormBase, FailedSaveKeepsTheOldFile) {
    const struct {
        const char* what;
        const char* target;
        // In bytes. The demo base's header alone is longer than 100 bytes, so with this limit the
        // write fails part of the way through.
        rlim_t size_limit;  // 0: none
    } cases[] = {
        {"file-size limit", "base.txt", 100},
        {"missing folder", "missing/base.txt", 0},
    };
    OwnedBase base = demo_base();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Written before the limit is set, so the test's own write does not fall under it.
        folder.write("base.txt", "old");
        {
            // The inner block bounds the limit's life: it ends before the checks and before the
            // next case writes its file. The optional leaves the second case without a limit.
            std::optional<FileSizeLimit> limit;
            if (c.size_limit) limit.emplace(c.size_limit);
            EXPECT_EQ(vlf_saveastext_base(base.get(), folder.path(c.target).c_str()), 0);
        }
        EXPECT_EQ(folder.read("base.txt"), "old");
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"base.txt"});
        EXPECT_EQ(vlf_is_text_base(base.get()), 0);
    }
}

// Appending reads titles as opening does, so the name files and folder of the base fixture are
// needed here too.
class TextAppend : public TextFormBase {
protected:
    // Class A with forms 1 and 2, signs 10001 and 10002; the next form gets 10003.
    OwnedBase target_base() {
        OwnedBase base(vlf_new_base("Target", 0xEFFE));
        vlf_add_form(base.get(), "A", 1, "One");
        vlf_add_form(base.get(), "A", 2, "Two");
        return base;
    }

    // The lines must form a whole text file with its header, not just classes. Returns 1 when the
    // forms were added and 0 when nothing was.
    int32_t appended(FormBaseHandle base, const std::vector<std::string>& lines) {
        folder.write("append.txt", joined(lines));
        return vlf_appendfromtext_base(base, folder.path("append.txt").c_str());
    }
};

// The file's First Form Id of 10001 is already taken in the base, so it is not used. New forms
// count on from 10003 in file order, which gives form 1 of class B its sign before form 3 of class
// A.
TEST_F(TextAppend, GivesFormsSignsAfterTheBasesOwn) {
    OwnedBase base = target_base();
    std::vector<std::string> lines = edited(header_lines, "Project type = -268566498", "Project type = 305397790");
    lines.insert(lines.end(), {"Class \"B\"", "   Form 1", "      Alias = \"Other\"", "      Width = 4", "   end -- 1",
                               "end -- B", "Class \"A\"", "   Form 3", "      Alias = \"Three\"", "   end -- 3",
                               "end -- A"});
    ASSERT_EQ(appended(base.get(), lines), 1);
    EXPECT_EQ(vlf_get_form_sign(base.get(), "B", 1), 10003);
    EXPECT_EQ(vlf_get_form_sign(base.get(), "A", 3), 10004);
    EXPECT_STREQ(vlf_get_form_alias(base.get(), "A", 3), "Three");
    EXPECT_EQ(vlf_get_prop_int(vlf_get_prop(vlf_get_form(base.get(), "B", 1), 7)), 4);
    // The base keeps its own project name but takes over the Project type number of the file, here
    // 305397790 where a new base has 0.
    EXPECT_STREQ(vlf_get_project_name(base.get()), "Target");
    EXPECT_EQ(vlf_get_resource_version(base.get()), 305397790);
}

// In each case a good form comes before the bad one. Adding forms while reading would leave that
// first form behind, so the file has to be read and checked in full before the base changes.
TEST_F(TextAppend, ChangesNothingWhenAnyPartFails) {
    const struct {
        const char* what;
        std::vector<std::string> forms;
    } cases[] = {
        {"form id used in the base",
         {"Class \"A\"", "   Form 5", "      Alias = \"Five\"", "   end -- 5", "   Form 2", "      Alias = \"Again\"",
          "   end -- 2", "end -- A"}},
        {"form id twice in the file",
         {"Class \"B\"", "   Form 1", "      Alias = \"One\"", "   end -- 1", "end -- B", "Class \"B\"", "   Form 1",
          "      Alias = \"Again\"", "   end -- 1", "end -- B"}},
        {"last form broken",
         {"Class \"B\"", "   Form 1", "      Alias = \"One\"", "   end -- 1", "   Form 2", "      Width = 1",
          "   end -- 2", "end -- B"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OwnedBase base = target_base();
        const std::string before = base_listing(base.get());
        std::vector<std::string> lines = header_lines;
        lines.insert(lines.end(), c.forms.begin(), c.forms.end());
        EXPECT_EQ(appended(base.get(), lines), 0);
        EXPECT_EQ(base_listing(base.get()), before);
        EXPECT_EQ(vlf_get_resource_version(base.get()), 0);
        // Checked last because it adds a form itself. The sign 10003 shows that the failed append
        // used up no signs, although it had read at least one good form.
        EXPECT_EQ(vlf_get_item_sign(vlf_add_form(base.get(), "C", 1, "")), 10003);
    }
}

TEST_F(TextAppend, RegistersAnchorsInTheBaseAppendedTo) {
    OwnedBase base = target_base();
    // A second base is made current so that the test can tell the base appended to from the
    // current one; with a single base both would give the same counts.
    OwnedBase current(vlf_new_base("Current", 0xEFFE));
    vlf_set_current_base(current.get());
    std::vector<std::string> lines = header_lines;
    lines.insert(lines.end(), {"Class \"B\"", "   Form 1", "      Alias = \"Shared\"", "      Anchor = \"shared\"",
                               "   end -- 1", "end -- B"});
    ASSERT_EQ(appended(base.get(), lines), 1);
    EXPECT_EQ(vlf_get_anchors_count(current.get()), 0);
    // The lookup by name takes no base and searches the current one, so the base appended to must
    // be made current before its anchor can be found.
    vlf_set_current_base(base.get());
    EXPECT_EQ(vlf_get_anchors_count(base.get()), 1);
    EXPECT_EQ(vlf_get_parent_prop(vlf_find_anchor_by_name("shared")), vlf_get_form(base.get(), "B", 1));
}

}  // namespace
