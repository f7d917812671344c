/*
 * Checks the XML form of a form base from end to end: what a save writes, what an open accepts or
 * refuses, and the section, writer and number helpers underneath. The base tests build a base
 * through the vlf_ calls or patch one valid text with replaced, then save or open it in a
 * temporary folder and compare bytes, values or base_listing. A refused open gives a null base and
 * a message on stderr, which tests capture around the call. The later tests work on XmlSection
 * trees directly and take the output of save_to_file as the measure for XmlStreamWriter.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <stdlib.h>
#include <unistd.h>

#include <poll.h>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <regex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <xercesc/dom/DOM.hpp>

#include "NameServer.h"
#include "base_listing.h"
#include "testing/file_size_limit.h"
#include "loomstore.h"
#include "owned_base.h"
#include "private_windir.h"
#include "testing/temp_folder.h"
#include "store_handles.h"
#include "vlbase.h"
#include "xml_attribute_types.h"
#include "xml_numbers.h"
#include "xml_resource_exception.h"
#include "xml_section.h"
#include "xml_stream_writer.h"
#include "xml_test_text.h"
#include "xml_writer.h"

namespace {

using loomstore::BoolAttribute;
using loomstore::DblAttribute;
using loomstore::IntAttribute;
using loomstore::ResourceException;
using loomstore::StrAttribute;
using loomstore::XmlSection;

// The project type is the high half of the version word. With revision 30 in the low half the word
// is 0xEFFE001E, which the file shows as the signed number -268566498.
constexpr int32_t named_project = 0xEFFE;
// These numbers are stored in files as the tag attribute, so the expected documents below depend
// on them.
constexpr ValueKind kind_ordered = 1;
constexpr ValueKind kind_sorted = 2;
constexpr ValueKind kind_integer = 10;
constexpr ValueKind kind_string = 11;
constexpr ValueKind kind_boolean = 12;
constexpr ValueKind kind_character = 13;
constexpr ValueKind kind_double = 14;

// Replaces each occurrence of a text that must not be empty. Changing "VL>" to "Base>" therefore
// renames the start tag and the end tag together, and the document stays well-formed. A text that
// is not found fails the test, because the case would otherwise run on an unchanged file.
std::string replaced(std::string text, const std::string& find, const std::string& replacement) {
    std::size_t at = text.find(find);
    EXPECT_NE(at, std::string::npos) << "fixture lacks: " << find;
    // The search goes on after the inserted text. That matters where the replacement contains what
    // is looked for, as in "\n" to "\r\n", which would otherwise be replaced again without end.
    for (; at != std::string::npos; at = text.find(find, at + replacement.size())) text.replace(at, find.size(), replacement);
    return text;
}

// A failed save is reported here, and the read that follows returns the file as it is on disk,
// with its CR LF line ends.
std::string saved_xml(FormBaseHandle base, const TempFolder& folder, const std::string& name = "base.xml") {
    EXPECT_EQ(vlf_saveasxml_base(base, folder.path(name).c_str()), 1);
    return folder.read(name);
}

// The result owns the base, and is null when the file was refused, so callers check it before they
// use it.
OwnedBase open_base(const TempFolder& folder, const std::string& name) {
    return OwnedBase(vlf_open_base(folder.path(name).c_str()));
}

// The base the exact document below shows.
OwnedBase demo_base() {
    // The handles of forms and items are used without being released; the base is the one thing
    // the caller owns.
    OwnedBase base(vlf_new_base("Demo", named_project));
    ItemHandle form = vlf_add_form(base.get(), "A", 1, "Main");
    vlf_add_property(form, kind_integer, 7, "-5");
    // The item is added without a text and gets its value as a double, so no digits depend on how
    // a text would be read.
    vlf_set_prop_double(vlf_add_property(form, kind_double, 11, nullptr), 0.1234567);
    ItemHandle widgets = vlf_add_property(form, kind_ordered, 51, nullptr);
    ItemHandle button = vlf_add_property(widgets, kind_sorted, 1, nullptr);
    vlf_add_property(button, kind_string, 8, "OK");
    return base;
}

TEST(XmlFormat, SavesTheDemoBaseExactlyAndReadsItBack) {
    TempFolder folder;
    OwnedBase base = demo_base();
    // The form's number stands in formID, while its type holds the sign 10001 that
    // first_form_signature starts from. For the items below it, type is the sign and tag the kind.
    // The attributes of an element stand in alphabetical order.
    const std::string expected =
        "<?xml version='1.0' encoding='UTF-8' ?>\r\n"
        "<?cocoon-process  type=\"xslt\"?>\r\n"
        "<?xml-stylesheet href=\"vl_web.xsl\" type=\"text/xsl\"?>\r\n"
        "<VL>\r\n"
        "\t<xml_version int=\"1\"/>\r\n"
        "\t<project_type int=\"-268566498\"/>\r\n"
        "\t<project_name str=\"Demo\"/>\r\n"
        "\t<custom_data int=\"0\"/>\r\n"
        "\t<first_form_signature int=\"10001\"/>\r\n"
        "\t<class name=\"A\">\r\n"
        "\t\t<form alias=\"Main\" formID=\"1\" tag=\"2\" type=\"10001\">\r\n"
        "\t\t\t<iObj tag=\"10\" type=\"7\">\r\n"
        "\t\t\t\t<value int=\"-5\"/>\r\n"
        "\t\t\t</iObj>\r\n"
        "\t\t\t<dObj tag=\"14\" type=\"11\">\r\n"
        "\t\t\t\t<value dbl=\"0.1234567\"/>\r\n"
        "\t\t\t</dObj>\r\n"
        "\t\t\t<widget tag=\"1\" type=\"51\">\r\n"
        "\t\t\t\t<gadget tag=\"2\" type=\"1\">\r\n"
        "\t\t\t\t\t<sObj tag=\"11\" type=\"8\">\r\n"
        "\t\t\t\t\t\t<value str=\"OK\"/>\r\n"
        "\t\t\t\t\t</sObj>\r\n"
        "\t\t\t\t</gadget>\r\n"
        "\t\t\t</widget>\r\n"
        "\t\t</form>\r\n"
        "\t</class>\r\n"
        "</VL>\r\n"
        "\r\n";
    EXPECT_EQ(saved_xml(base.get(), folder), expected);
    // Saving as XML changes the kind of the base in memory too, not just the file.
    EXPECT_EQ(vlf_is_xml_base(base.get()), 1);

    OwnedBase reopened = open_base(folder, "base.xml");
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(vlf_is_xml_base(reopened.get()), 1);
    EXPECT_EQ(vlf_is_text_base(reopened.get()), 0);
    EXPECT_EQ(base_listing(reopened.get()), base_listing(base.get()));
}

// Every kind, signs of both signs, texts XML must escape or cannot hold as they are, and
// doubles that need all 17 digits. An empty string would come back as a string without
// text, so there is none.
OwnedBase rich_base() {
    // The name needs escaping in an attribute, so the project header is covered as well as the
    // items.
    OwnedBase base(vlf_new_base("Rich \"quoted\" <&>", named_project));
    vlf_set_custom_flag(base.get(), 1, 1);
    // The top bit makes the flag word negative when it is written as a signed integer.
    vlf_set_custom_flag(base.get(), INT32_MIN, 1);
    ItemHandle main = vlf_add_form(base.get(), "A", 1, "Main");
    ItemHandle unnamed = vlf_add_form(base.get(), "A", 7, "");
    ItemHandle other = vlf_add_form(base.get(), "B & C", -2, "Other 'form'");

    vlf_add_property(main, kind_integer, -3, "-2147483648");
    vlf_add_property(main, kind_integer, 4, "2147483647");
    vlf_add_property(main, kind_string, 5, "say \"hi\" & <bye>\ttab\nline\rreturn");
    vlf_add_property(main, kind_string, 6, std::string(3000, 'w').c_str());
    // A null text, unlike an empty one, survives the round trip: the file shows both as empty, and
    // both read back as null.
    vlf_add_property(main, kind_string, 9, nullptr);
    vlf_add_property(main, kind_string, 12, "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    vlf_set_prop_boo(vlf_add_property(main, kind_boolean, 13, nullptr), 0);
    vlf_set_prop_boo(vlf_add_property(main, kind_boolean, 14, nullptr), 1);
    // Includes bytes above 0x7F, which are not ASCII, and the zero character, which is written as
    // an empty string. The loop's bound of 7 has to follow the length of this array; the signs run
    // from 20 to 26.
    const char characters[] = {'a', '"', '\t', '\0', '\x80', '\xE9', '\xFF'};
    for (int i = 0; i < 7; ++i) vlf_set_prop_char(vlf_add_property(main, kind_character, 20 + i, nullptr), characters[i]);
    // Holds the awkward values: 0.1 + 0.2 needs 17 digits, minus zero must keep its sign, 5e-324
    // is the smallest double above zero, and infinity has no digits at all. The nine values take
    // the signs 30 to 38.
    const double doubles[] = {0.1234567, 0.1 + 0.2, -0.0, 1e-300, 5e-324, 123456.7, 1.7976931348623157e308,
                              -2.5e-7, std::numeric_limits<double>::infinity()};
    for (int i = 0; i < 9; ++i) vlf_set_prop_double(vlf_add_property(main, kind_double, 30 + i, nullptr), doubles[i]);

    ItemHandle widgets = vlf_add_property(unnamed, kind_ordered, 51, nullptr);
    for (int i = 0; i < 3; ++i) {
        // Three items share the sign -1. An ordered container allows that and keeps their order,
        // while a sorted one would be refused when read.
        ItemHandle widget = vlf_add_property(widgets, kind_sorted, -1, nullptr);
        vlf_add_property(widget, kind_integer, 2, std::to_string(i).c_str());
    }
    ItemHandle lists = vlf_add_property(other, kind_ordered, 60, nullptr);
    // Puts a list directly into a list, with a string of sign 150, the sign that registers an
    // anchor.
    vlf_add_property(vlf_add_property(lists, kind_ordered, 61, nullptr), kind_string, 150, "anchor");
    return base;
}

TEST(XmlFormat, RoundTripKeepsEveryKindAndValue) {
    TempFolder folder;
    OwnedBase base = rich_base();
    const std::string first = saved_xml(base.get(), folder, "first.xml");
    OwnedBase reopened = open_base(folder, "first.xml");
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(base_listing(reopened.get()), base_listing(base.get()));
    // Saving the reopened base must give the same bytes, which also catches a difference that the
    // listing does not show.
    EXPECT_EQ(saved_xml(reopened.get(), folder, "second.xml"), first);
}

TEST(XmlFormat, ProjectNameDependsOnProjectType) {
    // Type 0xEFFE keeps its name, even an empty one. Type 0xCAFE writes ".\" in place of the name
    // it was given. Type 0xFEFE writes its name, but reading gives ".\" anyway, so the written and
    // the read name are compared separately.
    const struct {
        int32_t type;
        const char* name;
        const char* written;
        const char* read;
    } cases[] = {
        {0xEFFE, "Demo", "<project_name str=\"Demo\"/>", "Demo"},
        {0xEFFE, "", "<project_name str=\"\"/>", ""},
        {0xCAFE, "Cafe", "<project_name str=\".\\\"/>", ".\\"},
        {0xFEFE, "Fefe", "<project_name str=\"Fefe\"/>", ".\\"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        TempFolder folder;
        OwnedBase base(vlf_new_base(c.name, c.type));
        EXPECT_NE(saved_xml(base.get(), folder).find(c.written), std::string::npos);
        OwnedBase reopened = open_base(folder, "base.xml");
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(vlf_get_project_type(reopened.get()), c.type);
        EXPECT_STREQ(vlf_get_project_name(reopened.get()), c.read);
    }
}

TEST(XmlFormat, FormsAreRenumberedInClassOrderFromTheLowestSign) {
    TempFolder folder;
    OwnedBase base(vlf_new_base("P", named_project));
    // B is added before A, so the order in memory differs from the order by class name that the
    // file uses.
    vlf_add_form(base.get(), "B", 1, "b");
    vlf_add_form(base.get(), "A", 1, "a");
    const std::string xml = saved_xml(base.get(), folder);
    EXPECT_NE(xml.find("<first_form_signature int=\"10001\"/>"), std::string::npos);
    EXPECT_LT(xml.find("<class name=\"A\">"), xml.find("<class name=\"B\">"));

    OwnedBase reopened = open_base(folder, "base.xml");
    ASSERT_NE(reopened, nullptr);
    // The signs are given out again in file order: A takes 10001, B takes 10002, and the next new
    // form continues with 10003.
    EXPECT_EQ(vlf_get_form_sign(reopened.get(), "A", 1), 10001);
    EXPECT_EQ(vlf_get_form_sign(reopened.get(), "B", 1), 10002);
    EXPECT_EQ(vlf_get_item_sign(vlf_add_form(reopened.get(), "C", 1, "c")), 10003);
}

TEST(XmlFormat, BaseWithoutFormsStoresZeroAndNumbersNewFormsFromTheFirstFormSign) {
    TempFolder folder;
    OwnedBase base(vlf_new_base("P", named_project));
    // Without forms there is no lowest sign to store, so the header holds 0. Reading raises that
    // to the first form sign, and the form added next gets 10001.
    EXPECT_NE(saved_xml(base.get(), folder).find("<first_form_signature int=\"0\"/>"), std::string::npos);
    OwnedBase reopened = open_base(folder, "base.xml");
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(vlf_get_item_sign(vlf_add_form(reopened.get(), "A", 1, "a")), 10001);
}

// A valid file written by hand; the tests below change it in one place.
const std::string valid_file = R"(<?xml version='1.0' encoding='UTF-8' ?>
<VL>
  <xml_version int="1"/>
  <project_type int="-268566498"/>
  <project_name str="Demo"/>
  <custom_data int="0"/>
  <first_form_signature int="10001"/>
  <class name="A">
    <form alias="Main" formID="1" tag="2" type="10001">
      <iObj tag="10" type="7"><value int="-5"/></iObj>
      <sObj tag="11" type="8"><value str="OK"/></sObj>
      <bObj tag="12" type="9"><value bool="True"/></bObj>
      <cObj tag="13" type="10"><value str="x"/></cObj>
      <dObj tag="14" type="11"><value dbl="0.5"/></dObj>
      <widget tag="1" type="51"><gadget tag="2" type="1"/></widget>
    </form>
  </class>
</VL>
)";

// One edit of the valid text: find is replaced wherever it occurs, and why names the case when it
// fails.
struct FileChange {
    const char* why;
    const char* find;
    const char* replacement;
};

OwnedBase open_text(const TempFolder& folder, const std::string& text) {
    // The name is the same for each text, so tests can predict it in messages, and a second text
    // in one folder takes the place of the first.
    folder.write("hand.xml", text);
    return open_base(folder, "hand.xml");
}

TEST(XmlFormat, ValidHandWrittenFileOpens) {
    TempFolder folder;
    OwnedBase base = open_text(folder, valid_file);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(vlf_is_xml_base(base.get()), 1);
    ItemHandle form = vlf_get_form(base.get(), "A", 1);
    EXPECT_EQ(vlf_get_form_sign(base.get(), "A", 1), 10001);
    EXPECT_STREQ(vlf_get_form_alias(base.get(), "A", 1), "Main");
    EXPECT_EQ(vlf_get_prop_int(vlf_get_prop(form, 7)), -5);
    EXPECT_STREQ(vlf_get_prop_str(vlf_get_prop(form, 8)), "OK");
    EXPECT_EQ(vlf_get_prop_boo(vlf_get_prop(form, 9)), 1);
    EXPECT_EQ(vlf_get_prop_char(vlf_get_prop(form, 10)), 'x');
    EXPECT_EQ(vlf_get_prop_double(vlf_get_prop(form, 11)), 0.5);
    // Follows the nested containers by sign, 51 and then 1. The inner one is sorted because its
    // tag is 2, whatever its element is called.
    EXPECT_EQ(vlf_get_item_tag(vlf_get_prop(vlf_get_prop(form, 51), 1)), kind_sorted);
}

// Each file is well-formed, so the parser reports nothing: the reader refuses it.
TEST(XmlFormat, IncompleteFileOpensAsNull) {
    // The texts to find are chosen to hit one place. For example, int="10001" is the header's
    // value and leaves the form's type="10001" alone. Changing type 8 to 7 gives two items of the
    // form the same sign, and a form counts as a sorted container. The sign 2147483647 is the
    // largest there is, so no next sign would be left after the form.
    const FileChange cases[] = {
        {"the root is not VL", "VL>", "Base>"},
        {"no xml_version", "<xml_version int=\"1\"/>", ""},
        {"no project_type", "<project_type int=\"-268566498\"/>", ""},
        {"no project_name", "<project_name str=\"Demo\"/>", ""},
        {"no custom_data", "<custom_data int=\"0\"/>", ""},
        {"no first_form_signature", "<first_form_signature int=\"10001\"/>", ""},
        {"xml_version without its attribute", "<xml_version int=\"1\"/>", "<xml_version/>"},
        {"project_type empty", "int=\"-268566498\"", "int=\"\""},
        {"xml_version not a number", "<xml_version int=\"1\"/>", "<xml_version int=\"one\"/>"},
        {"custom_data not a number", "<custom_data int=\"0\"/>", "<custom_data int=\"zero\"/>"},
        {"first_form_signature not a number", "int=\"10001\"", "int=\"x10001\""},
        {"first_form_signature leaves no sign after the form", "int=\"10001\"", "int=\"2147483647\""},
        {"class with forms has no name", "<class name=\"A\">", "<class>"},
        {"form without formID", "formID=\"1\" ", ""},
        {"form without alias", "alias=\"Main\" ", ""},
        {"formID not a number", "formID=\"1\"", "formID=\"one\""},
        {"form number repeated in a class", "  </class>", "<form alias=\"Again\" formID=\"1\"/></class>"},
        {"item without tag", "<iObj tag=\"10\" type=\"7\">", "<iObj type=\"7\">"},
        {"item without type", "<iObj tag=\"10\" type=\"7\">", "<iObj tag=\"10\">"},
        {"tag not a number", "tag=\"10\"", "tag=\"ten\""},
        {"type not a number", "type=\"7\"", "type=\"seven\""},
        {"tag names no kind", "tag=\"10\"", "tag=\"3\""},
        {"two items of one sign in a sorted container", "type=\"8\"", "type=\"7\""},
        {"value item without value", "<value int=\"-5\"/>", ""},
        {"value without the kind's attribute", "<value int=\"-5\"/>", "<value str=\"-5\"/>"},
        {"integer text not a number", "int=\"-5\"", "int=\"minus five\""},
        {"double text not a number", "dbl=\"0.5\"", "dbl=\"half\""},
        {"double text empty", "dbl=\"0.5\"", "dbl=\"\""},
        {"boolean in lower case", "bool=\"True\"", "bool=\"true\""},
        {"boolean in capitals", "bool=\"True\"", "bool=\"TRUE\""},
        {"boolean empty", "bool=\"True\"", "bool=\"\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A new folder for each case, so a file left by an earlier row cannot take part.
        TempFolder folder;
        testing::internal::CaptureStderr();
        OwnedBase base = open_text(folder, replaced(valid_file, c.find, c.replacement));
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(base, nullptr);
        // This is how the parser's own messages begin. Its absence shows that the parser took the
        // file and the reader refused it.
        EXPECT_EQ(errors.find("Error at file"), std::string::npos) << errors;
        // The position must be 0: the refusal starts the output, with nothing printed before it.
        EXPECT_EQ(errors.find("loomstore: cannot read the form base " + folder.path("hand.xml") + ": "), 0u) << errors;
    }
}

TEST(XmlFormat, RefusalNamesTheFileAndTheReason) {
    // Here the whole message is compared. A failure inside a form names the form's number and
    // class before the helper's text, and a repeated sign names the sign.
    const struct {
        FileChange change;
        const char* reason;
    } cases[] = {
        {{"the root is not VL", "VL>", "Base>"}, "the file does not parse as XML, or holds no VL element"},
        {{"form number repeated in a class", "  </class>", "<form alias=\"Again\" formID=\"1\"/></class>"},
         "the form 1 of the class \"A\" stands twice"},
        {{"integer text not a number", "int=\"-5\"", "int=\"minus five\""},
         "the form 1 of the class \"A\": Section has wrong integer attribute"},
        {{"two items of one sign in a sorted container", "type=\"8\"", "type=\"7\""},
         "the sign 7 stands twice in one sorted container"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change.why);
        TempFolder folder;
        testing::internal::CaptureStderr();
        EXPECT_EQ(open_text(folder, replaced(valid_file, c.change.find, c.change.replacement)), nullptr);
        // The comparison covers all of stderr, so a second message or a missing line end would
        // fail it too.
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "loomstore: cannot read the form base " + folder.path("hand.xml") + ": " + c.reason + "\n");
    }
}

TEST(XmlFormat, IgnoresWhatTheReaderDoesNotLookFor) {
    // These edits must not change what is read. A class needs a name just when it has forms.
    // Numbers end at the first character that does not fit, so " \t-5abc" still gives -5, and a
    // double with more digits than it can hold rounds to 0.5. The DTD named by the DOCTYPE does
    // not exist, and the file opens all the same.
    const FileChange cases[] = {
        {"comments and processing instructions between items", "<sObj",
         "<!-- note --><?tool data?>\n\n      <sObj"},
        {"unknown children of the root", "<custom_data int=\"0\"/>",
         "<custom_data int=\"0\"/><extra int=\"5\"><class name=\"Z\"/></extra>"},
        {"a class without forms and without a name", "  </class>", "</class><class/>"},
        {"xml_version holding any integer", "<xml_version int=\"1\"/>", "<xml_version int=\"-42\"/>"},
        {"tag and type of the form element", "tag=\"2\" type=\"10001\"", "tag=\"x\""},
        {"other children of a value element", "<value str=\"OK\"/>", "<note/><value str=\"OK\"/><value str=\"no\"/>"},
        {"letters after the digits and leading blanks", "int=\"-5\"", "int=\" \t-5abc\""},
        {"a number beyond the double's digits", "dbl=\"0.5\"", "dbl=\" 5.0000000000000000001e-1x\""},
        {"a DOCTYPE naming a missing DTD", "<VL>", "<!DOCTYPE VL SYSTEM \"missing.dtd\">\n<VL>"},
        {"CR LF line ends", "\n", "\r\n"},
    };
    TempFolder folder;
    OwnedBase plain = open_text(folder, valid_file);
    ASSERT_NE(plain, nullptr);
    // The listing is taken from the unchanged text first, and each edited file has to give the
    // same one.
    const std::string expected = base_listing(plain.get());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        OwnedBase base = open_text(folder, replaced(valid_file, c.find, c.replacement));
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(base_listing(base.get()), expected);
    }
}

TEST(XmlFormat, ReadsItemsByTheirTagWhateverTheElementName) {
    // The tag decides the kind, and the element name plays no part. For a character item U+00E9
    // gives the one byte E9, while U+20AC does not fit a byte and gives E2, the first byte of its
    // UTF-8 form. Integers out of range stop at the nearest limit: 99999999999 reads as
    // 2147483647.
    const struct {
        FileChange change;
        PropertySign sign;
        ValueKind kind;
        const char* value;
    } cases[] = {
        {{"an iObj tagged as string", "<iObj tag=\"10\" type=\"7\"><value int=\"-5\"/>",
          "<iObj tag=\"11\" type=\"7\"><value str=\"text\"/>"}, 7, kind_string, "text"},
        {{"any element name", "<bObj tag=\"12\" type=\"9\"><value bool=\"True\"/></bObj>",
          "<anything tag=\"12\" type=\"9\"><value bool=\"False\"/></anything>"}, 9, kind_boolean, "false"},
        {{"character references in a value", "str=\"OK\"", "str=\"&amp;&#9;&#x263A;&lt;\""}, 8, kind_string,
         "&\t\xE2\x98\xBA<"},
        {{"a character of two bytes in UTF-8", "<value str=\"x\"/>", "<value str=\"\xC3\xA9\"/>"}, 10, kind_character,
         "\xE9"},
        {{"a character above U+00FF gives its first byte", "<value str=\"x\"/>", "<value str=\"\xE2\x82\xAC\"/>"}, 10,
         kind_character, "\xE2"},
        {{"an integer beyond the range", "int=\"-5\"", "int=\"99999999999\""}, 7, kind_integer, "2147483647"},
        {{"an integer below the range", "int=\"-5\"", "int=\"-99999999999\""}, 7, kind_integer, "-2147483648"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change.why);
        TempFolder folder;
        OwnedBase base = open_text(folder, replaced(valid_file, c.change.find, c.change.replacement));
        ASSERT_NE(base, nullptr);
        ItemHandle item = vlf_get_prop(vlf_get_form(base.get(), "A", 1), c.sign);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(vlf_get_item_tag(item), c.kind);
        EXPECT_STREQ(vlf_get_simple_item_value(item), c.value);
    }
}

TEST(XmlFormat, EntitiesDefinedInTheDocumentExpand) {
    TempFolder folder;
    // One entity stands for an attribute value and one for a whole item. The K of the first is
    // written as the reference &#75;, so the value expands to OK, while the replacement of "OK"
    // below does not touch the definition itself.
    const std::string doctype =
        "<!DOCTYPE VL [<!ENTITY ok \"O&#75;\"><!ENTITY item \"<iObj tag='10' type='12'><value int='3'/></iObj>\">]>";
    OwnedBase base = open_text(
        folder, replaced(replaced(replaced(valid_file, "<VL>", doctype + "\n<VL>"), "<sObj", "&item;<sObj"), "\"OK\"",
                         "\"&ok;\""));
    ASSERT_NE(base, nullptr);
    ItemHandle form = vlf_get_form(base.get(), "A", 1);
    EXPECT_EQ(vlf_get_prop_int(vlf_get_prop(form, 12)), 3);
    EXPECT_STREQ(vlf_get_prop_str(vlf_get_prop(form, 8)), "OK");
}

TEST(XmlFormat, VersionWordDecidesWhatTheHeaderHolds) {
    const std::string named = "<project_name str=\"Stored\"/><custom_data int=\"4\"/>";
    // The word's low half is the revision and decides which header sections are present. In
    // revisions 0 to 3 the type comes out as 0xEFFE even for the word 0x12340003; the rows from 5
    // on take it from the high half, and 0x1234 has the name ".\". Prefixes are on in revision 0,
    // off in 1 to 5 as far as listed, and on again from 6. Below revision 3 the stored colour 0
    // reads as 0x40000000.
    const struct {
        const char* why;
        int32_t word;
        std::string sections;  // the sections between "project_type" and "first_form_signature"
        int32_t type;
        const char* name;
        int32_t prefixes;
        int32_t flags;
        int32_t colour;  // an integer item of sign 76 stored as 0
    } cases[] = {
        {"revision 0 has neither name nor flags", static_cast<int32_t>(0xEFFE0000), "", 0xEFFE, "C:\\VL", 1, 0,
         0x40000000},
        {"revision 1 has no flags", static_cast<int32_t>(0xEFFE0001), "<project_name str=\"\"/>", 0xEFFE, "", 0, 0,
         0x40000000},
        {"revision 2", static_cast<int32_t>(0xEFFE0002), named, 0xEFFE, "Stored", 0, 4, 0x40000000},
        {"revision 3 names every project", 0x12340003, named, 0xEFFE, "Stored", 0, 4, 0},
        {"revision 5", 0x12340005, named, 0x1234, ".\\", 0, 4, 0},
        {"revision 6 has prefixes", 0x12340006, named, 0x1234, ".\\", 1, 4, 0},
        {"revision 30", static_cast<int32_t>(0xEFFE001E), named, 0xEFFE, "Stored", 1, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TempFolder folder;
        OwnedBase base = open_text(folder, "<VL><xml_version int=\"1\"/><project_type int=\"" + std::to_string(c.word) +
                                               "\"/>" + c.sections +
                                               "<first_form_signature int=\"10001\"/><class name=\"A\">"
                                               "<form formID=\"1\" alias=\"\"><iObj tag=\"10\" type=\"76\">"
                                               "<value int=\"0\"/></iObj></form></class></VL>");
        ASSERT_NE(base, nullptr);
        // The word is kept as it was read, even where the type derived from it differs.
        EXPECT_EQ(vlf_get_resource_version(base.get()), c.word);
        EXPECT_EQ(vlf_get_project_type(base.get()), c.type);
        EXPECT_STREQ(vlf_get_project_name(base.get()), c.name);
        EXPECT_EQ(vlf_has_prefixes(base.get()), c.prefixes);
        EXPECT_EQ(vlf_get_custom_flag(base.get(), 4), c.flags ? 1 : 0);
        EXPECT_EQ(vlf_get_prop_int(vlf_get_prop(vlf_get_form(base.get(), "A", 1), 76)), c.colour);
    }
}

TEST(XmlFormat, FormSignsStartAtTheStoredSignButNeverBelowTheFirstFormSign) {
    // The larger of the stored sign and 10001 wins: 5 is raised to 10001, and 20000 is taken as it
    // is. The form in the file gets that sign and the next new form the one after it.
    const struct {
        const char* stored;
        FormSignature first;
    } cases[] = {{"0", 10001}, {"5", 10001}, {"10001", 10001}, {"20000", 20000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        TempFolder folder;
        OwnedBase base = open_text(folder, replaced(valid_file, "int=\"10001\"", std::string("int=\"") + c.stored + "\""));
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(vlf_get_form_sign(base.get(), "A", 1), c.first);
        EXPECT_EQ(vlf_get_item_sign(vlf_add_form(base.get(), "A", 2, "")), c.first + 1);
    }
}

TEST(XmlFormat, RegistersAnchorsAndReferencesReadWithTheOpenedBase) {
    TempFolder folder;
    // Adds a list with two strings of the same text, one of sign 150 and one of sign 151. Reading
    // has to register the first as an anchor, found by its text, and the second as a reference.
    OwnedBase base = open_text(
        folder, replaced(valid_file, "<sObj", "<gadget tag=\"1\" type=\"50\"><sObj tag=\"11\" type=\"150\"><value str=\"acts\"/></sObj>"
                                             "<sObj tag=\"11\" type=\"151\"><value str=\"acts\"/></sObj></gadget><sObj"));
    ASSERT_NE(base, nullptr);
    ItemHandle list = vlf_get_prop(vlf_get_form(base.get(), "A", 1), 50);
    EXPECT_EQ(vlf_get_anchors_count(base.get()), 1);
    EXPECT_EQ(vlf_find_anchor_by_name("acts"), vlf_item_by_position(list, 1));
    // The references are looked up in the base's internal list. Its positions count from 1, as
    // those of the items do.
    const auto& references = internals(base.get()).references;
    ASSERT_EQ(references.Count(), 1);
    EXPECT_EQ(handle_of(references.Item(1)), vlf_item_by_position(list, 2));
}

TEST(XmlFormat, ItemsNestedBeyondAnyRealFormFailTheOpen) {
    TempFolder folder;
    std::string nested;
    // Every gadget is closed again and is valid by itself, so the depth of 5000 is the one thing
    // that can make the open fail.
    for (int depth = 0; depth < 5000; ++depth) nested += "<gadget tag=\"1\" type=\"1\">";
    for (int depth = 0; depth < 5000; ++depth) nested += "</gadget>";
    EXPECT_EQ(open_text(folder, replaced(valid_file, "<sObj", nested + "<sObj")), nullptr);
}

TEST(XmlFormat, TruncatedFileFailsWithTheParsersMessage) {
    TempFolder folder;
    const std::string path = folder.path("hand.xml");
    testing::internal::CaptureStderr();
    // Half of the text leaves elements open, which the parser itself reports, unlike the
    // incomplete but well-formed files above.
    OwnedBase base = open_text(folder, valid_file.substr(0, valid_file.size() / 2));
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(base, nullptr);
    const std::string prefix = "Fatal Error at file \"" + path + "\", line ";
    ASSERT_EQ(errors.find(prefix), 0u) << errors;
    // The line and column numbers depend on where the cut falls, so just their form is checked:
    // numbers, then a message on an indented line of its own.
    EXPECT_TRUE(std::regex_search(errors.substr(prefix.size()), std::regex("^[0-9]+, column [0-9]+\n   Message: [^\n]+\n")))
        << errors;
}

TEST(XmlFormat, EntityExpansionBombFailsTheOpen) {
    TempFolder folder;
    std::string entities = "<!ENTITY e0 \"boom\">";
    // Each level refers ten times to the level below, so e29 stands for 10 to the power of 29
    // copies of "boom". A parser without a limit on expansions would not come to an end.
    for (int level = 1; level < 30; ++level) {
        std::string body;
        for (int copy = 0; copy < 10; ++copy) body += "&e" + std::to_string(level - 1) + ";";
        entities += "<!ENTITY e" + std::to_string(level) + " \"" + body + "\">";
    }
    const std::string bomb =
        replaced(replaced(valid_file, "<VL>", "<!DOCTYPE VL [" + entities + "]>\n<VL>"), "str=\"OK\"", "str=\"&e29;\"");
    testing::internal::CaptureStderr();
    OwnedBase base = open_text(folder, bomb);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(base, nullptr);
    // The text shows that the limit on expansions stopped the parse, not some other error in the
    // file.
    EXPECT_NE(errors.find("entity expansions"), std::string::npos) << errors;
}

TEST(XmlFormat, ExternalEntitiesAreNeverLoaded) {
    const struct {
        const char* why;
        const char* doctype;
        const char* reference;
    } cases[] = {
        {"a general entity", "<!ENTITY item SYSTEM \"item.xml\">", "&item;"},
        {"a parameter entity", "<!ENTITY % defs SYSTEM \"defs.ent\"> %defs;", "&item;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TempFolder folder;
        // Either file, loaded, would make a base that opens.
        folder.write("item.xml", "<iObj tag=\"10\" type=\"12\"><value int=\"3\"/></iObj>");
        folder.write("defs.ent", "<!ENTITY item \"<iObj tag='10' type='12'><value int='3'/></iObj>\">");
        const std::string text = replaced(
            replaced(valid_file, "<VL>", std::string("<!DOCTYPE VL [") + c.doctype + "]>\n<VL>"), "<sObj",
            std::string(c.reference) + "<sObj");
        testing::internal::CaptureStderr();
        EXPECT_EQ(open_text(folder, text), nullptr);
        // Ends the capture and drops the text; the null base is what matters here.
        testing::internal::GetCapturedStderr();
    }
}

// A listening socket on the loopback interface that hangs up on whoever connects, so a fetch
// fails at once, and tells whether anyone did.
// A loopback listener that hangs up on whoever connects, so a parser that tried to fetch
// something fails fast instead of waiting, and the test can tell it tried.
class LoopbackListener {
public:
    // The socket does not block, so accept returns at once if a connection has gone away between
    // poll and accept.
    LoopbackListener() : fd(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The port stays 0, which lets the system pick a free one. That is why getsockname must
        // follow bind to learn the number.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(fd, 8) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::system_error(errno, std::generic_category(), "loopback listener");
        port = ntohs(address.sin_port);
        // Started last, when the socket is listening and the port is known. The thread uses this
        // object's members until the destructor has joined it.
        hanging_up = std::thread([this] {
            // Polls with a short timeout so that stopping never depends on waking a blocked accept.
            while (!stopping) {
                pollfd waiting{fd, POLLIN, 0};
                // After 20 ms without a connection, or on an error, the loop goes round and looks
                // at the stop flag again.
                if (::poll(&waiting, 1, 20) <= 0) continue;
                const int connection = ::accept(fd, nullptr, nullptr);
                if (connection < 0) continue;
                // Set before the connection is closed, so a client that sees the hang-up finds the
                // contact already recorded.
                contacted = true;
                ::close(connection);
            }
        });
    }
    ~LoopbackListener() {
        // The order matters: raise the flag, wait for the thread, then close the socket. Closing
        // first would leave the thread polling a number that may already belong to another file.
        stopping = true;
        hanging_up.join();
        ::close(fd);
    }
    // The thread holds a pointer to this object and the destructor closes the socket, so a copy
    // would be closed twice.
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    std::string url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    bool was_contacted() const { return contacted; }

private:
    int fd;
    int port = 0;
    // Both flags are atomic because they pass between the test's thread and the polling thread:
    // contacted is set by the polling thread, stopping by the destructor.
    std::atomic<bool> contacted = false;
    std::atomic<bool> stopping = false;
    std::thread hanging_up;
};

TEST(XmlFormat, NothingIsFetchedOverTheNetwork) {
    TempFolder folder;
    LoopbackListener listener;
    // An outside DTD is skipped and the base still opens. An outside entity that the document uses
    // cannot be skipped, so that file is refused further down.
    OwnedBase with_dtd = open_text(
        folder, replaced(valid_file, "<VL>", "<!DOCTYPE VL SYSTEM \"" + listener.url("/vl.dtd") + "\">\n<VL>"));
    EXPECT_NE(with_dtd, nullptr);
    testing::internal::CaptureStderr();
    OwnedBase with_entity = open_text(
        folder, replaced(replaced(valid_file, "<VL>",
                                  "<!DOCTYPE VL [<!ENTITY item SYSTEM \"" + listener.url("/item.xml") + "\">]>\n<VL>"),
                         "<sObj", "&item;<sObj"));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(with_entity, nullptr);
    // Covers both opens: neither the DTD nor the entity may have led to a connection.
    EXPECT_FALSE(listener.was_contacted());
}

TEST(XmlFormat, ValuesXmlCannotHoldAsTheyAreAreEscapedOrRefused) {
    // Quotes, &, < and > are escaped and the apostrophe is not. Tab, line feed and carriage return
    // become number references, because a parser would turn them into blanks in an attribute. A
    // character item is written as the code point of its byte, so 0x80 becomes the two bytes C2
    // 80. The literal "a\x01" "b" is split because the b would otherwise be read as a third hex
    // digit.
    const struct {
        const char* why;
        ValueKind kind;
        std::string value;
        const char* written;  // null: the save fails
    } cases[] = {
        {"markup characters", kind_string, "\"&<>'", "str=\"&quot;&amp;&lt;&gt;'\""},
        {"tab, line feed and carriage return", kind_string, "a\tb\nc\rd", "str=\"a&#9;b&#10;c&#13;d\""},
        {"a character outside the basic plane", kind_string, "\xF0\x9F\x98\x80", "str=\"\xF0\x9F\x98\x80\""},
        {"a character 0x80", kind_character, "\x80", "str=\"\xC2\x80\""},
        {"a character 0xE9", kind_character, "\xE9", "str=\"\xC3\xA9\""},
        {"a tab character", kind_character, "\t", "str=\"&#9;\""},
        {"a zero character", kind_character, std::string(1, '\0'), "str=\"\""},
        {"another control character in a string", kind_string, "a\x01" "b", nullptr},
        {"another control character alone", kind_character, "\x1F", nullptr},
        {"a byte that is not UTF-8", kind_string, "caf\xE9", nullptr},
        {"an encoded surrogate", kind_string, "\xED\xA0\x80", nullptr},
        {"a non-character XML excludes", kind_string, "\xEF\xBF\xBF", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TempFolder folder;
        OwnedBase base(vlf_new_base("P", named_project));
        ItemHandle form = vlf_add_form(base.get(), "A", 1, "");
        // A string goes in as text. A character is set as one byte, which also works for the zero
        // character that a text could not carry.
        if (c.kind == kind_string)
            vlf_add_property(form, kind_string, 8, c.value.c_str());
        else
            vlf_set_prop_char(vlf_add_property(form, kind_character, 8, nullptr), c.value[0]);
        if (!c.written) {
            EXPECT_EQ(vlf_saveasxml_base(base.get(), folder.path("base.xml").c_str()), 0);
            // A refused value must leave no file behind, neither the target nor a temporary one.
            EXPECT_TRUE(folder.entries().empty());
            continue;
        }
        EXPECT_NE(saved_xml(base.get(), folder).find(c.written), std::string::npos);
        OwnedBase reopened = open_base(folder, "base.xml");
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(base_listing(reopened.get()), base_listing(base.get()));
    }
}

TEST(XmlFormat, StringsWithoutTextAndZeroCharactersAreWrittenEmpty) {
    TempFolder folder;
    OwnedBase base(vlf_new_base("P", named_project));
    ItemHandle form = vlf_add_form(base.get(), "A", 1, "");
    vlf_add_property(form, kind_string, 1, "");
    vlf_add_property(form, kind_string, 2, nullptr);
    // A character item added without a value holds the zero character, so it is written like the
    // two strings.
    vlf_add_property(form, kind_character, 3, nullptr);
    const std::string xml = saved_xml(base.get(), folder);
    EXPECT_NE(xml.find("<form alias=\"\" formID=\"1\""), std::string::npos);
    EXPECT_NE(xml.find("<sObj tag=\"11\" type=\"1\">\r\n\t\t\t\t<value str=\"\"/>"), std::string::npos);
    EXPECT_NE(xml.find("<sObj tag=\"11\" type=\"2\">\r\n\t\t\t\t<value str=\"\"/>"), std::string::npos);
    EXPECT_NE(xml.find("<cObj tag=\"13\" type=\"3\">\r\n\t\t\t\t<value str=\"\"/>"), std::string::npos);

    OwnedBase reopened = open_base(folder, "base.xml");
    ASSERT_NE(reopened, nullptr);
    ItemHandle read_form = vlf_get_form(reopened.get(), "A", 1);
    EXPECT_STREQ(vlf_get_form_alias(reopened.get(), "A", 1), "");
    // An empty text in the file reads as a string without text, so the string that was set to ""
    // comes back as null as well. The form's alias differs: it stays an empty text.
    EXPECT_EQ(vlf_get_prop_str(vlf_get_prop(read_form, 1)), nullptr);
    EXPECT_EQ(vlf_get_prop_str(vlf_get_prop(read_form, 2)), nullptr);
    EXPECT_EQ(vlf_get_prop_char(vlf_get_prop(read_form, 3)), '\0');
}

TEST(XmlFormat, FailedSaveKeepsTheFilesTheNameAndTheKind) {
    // The first two cases run into a size limit part-way through writing. The last one cannot even
    // create its file.
    const struct {
        const char* why;
        const char* target;
        bool limit_size;
    } cases[] = {
        {"part-way onto another file", "other.xml", true},
        {"part-way to a new file", "new.xml", true},
        {"into a missing folder", "missing/new.xml", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TempFolder folder;
        OwnedBase base = rich_base();
        // Gives the base a file and a kind of its own, so the checks below can tell whether the
        // failed save changed either.
        ASSERT_EQ(vlf_saveas_base(base.get(), folder.path("old.vlf").c_str()), 1);
        folder.write("other.xml", "bytes of another file");
        const std::vector<std::string> entries = folder.entries();
        const std::string old_bytes = folder.read("old.vlf");

        int32_t saved;
        {
            // The block ends the limit right after the save. If it lasted longer, the later save
            // to old.vlf would hit it as well.
            std::optional<FileSizeLimit> limit;
            // 1000 bytes is less than the base's one string of 3000 characters, so the save cannot
            // finish.
            if (c.limit_size) limit.emplace(1000);
            saved = vlf_saveasxml_base(base.get(), folder.path(c.target).c_str());
        }
        EXPECT_EQ(saved, 0);
        // The same list of names as before means that no partial or temporary file is left.
        EXPECT_EQ(folder.entries(), entries);
        EXPECT_EQ(folder.read("other.xml"), "bytes of another file");
        EXPECT_EQ(vlf_is_xml_base(base.get()), 0);
        // The base still saves to its old file.
        vlf_add_form(base.get(), "Z", 1, "");
        ASSERT_EQ(vlf_save_base(base.get()), 1);
        EXPECT_NE(folder.read("old.vlf"), old_bytes);
        EXPECT_EQ(folder.entries(), entries);
    }
}

// Every kind, negative signs, signs and widgets without names, a name that starts like "end",
// quotes in strings and a long string, through every format of the store.
OwnedBase base_for_every_format() {
    OwnedBase base(vlf_new_base("Round \"trip\"", named_project));
    // Sets a custom flag, so the header holds something other than zero that each format has to
    // carry.
    vlf_set_custom_flag(base.get(), 2, 1);
    ItemHandle main = vlf_add_form(base.get(), "A", 1, "Main \"form\"");
    vlf_add_property(main, kind_integer, 7, "-5");
    vlf_add_property(main, kind_string, 8, "say \"hi\" \"twice\"");
    vlf_add_property(main, kind_string, 30, std::string(3000, 'l').c_str());
    vlf_set_prop_boo(vlf_add_property(main, kind_boolean, 16, nullptr), 0);
    vlf_add_property(main, kind_character, 18, "q");
    vlf_set_prop_double(vlf_add_property(main, kind_double, 11, nullptr), 0.1234567);
    vlf_add_property(main, kind_integer, 20, "20240131");
    // The sign 99 has no entry in the name file that the test writes, so the text format must fall
    // back to its numbers. The sign 77 in the container below is the same for widgets.
    vlf_add_property(main, kind_integer, 99, "3");
    vlf_add_property(main, kind_string, -7, "neg");
    ItemHandle widgets = vlf_add_property(main, kind_ordered, 51, nullptr);
    vlf_add_property(vlf_add_property(widgets, kind_sorted, 1, nullptr), kind_string, 8, "OK");
    vlf_add_property(vlf_add_property(widgets, kind_sorted, 77, nullptr), kind_integer, 7, "1");
    // Puts a plain value beside the widgets, so the list holds more than containers.
    vlf_add_property(widgets, kind_integer, -3, "4");
    ItemHandle unknown = vlf_add_property(main, kind_sorted, 40, nullptr);
    vlf_set_prop_double(vlf_add_property(vlf_add_property(unknown, kind_ordered, -2, nullptr), kind_double, 11, nullptr),
                        -1e-300);
    ItemHandle second = vlf_add_form(base.get(), "B", 2, "Second");
    vlf_set_prop_double(vlf_add_property(second, kind_double, 11, nullptr), 1e30);
    vlf_add_property(second, kind_character, 18, "\"");
    return base;
}

TEST(EveryFormat, BinaryTextXmlAndBinaryAgainHoldTheSameBase) {
    // Makes sure that names come from the test's own folder and nowhere else. Otherwise the files
    // written next would have no effect, or other names would be used.
    ASSERT_EQ(loomstore::property_name_places(), std::vector<std::string>{name_folder() + "/vl_const"});
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a base needs its names.
    std::ofstream(name_folder() + "/vl_const", std::ios::binary | std::ios::trunc)
        << "Width 7 10\nCaption 8 0\nRatio 11 14\nVisible 16 12\nLetter 18 13\nendDate 20 10\nTitle 30 11\n"
           "Widgets 51 1\n";
    std::ofstream(name_folder() + "/vllib_const", std::ios::binary | std::ios::trunc) << "Button 1 2\n";
    TempFolder folder;
    OwnedBase original = base_for_every_format();
    const std::string expected = base_listing(original.get());
    ASSERT_EQ(vlf_saveas_base(original.get(), folder.path("first.vlf").c_str()), 1);

    // Each step saves the base that the step before has opened, so the content passes from binary
    // to text, to XML and back to binary, and a loss anywhere shows in the listing that follows.
    OwnedBase binary = open_base(folder, "first.vlf");
    ASSERT_NE(binary, nullptr);
    EXPECT_EQ(base_listing(binary.get()), expected);
    ASSERT_EQ(vlf_saveastext_base(binary.get(), folder.path("base.txt").c_str()), 1);
    const std::string text = folder.read("base.txt");
    // Signs without a name are written with their numbers, here sign 99 of kind 10. The name
    // endDate must not be taken for the end of a block.
    for (const char* line : {"Unknown signature (99; 10) = 3", "Unknown widget (77; 2)", "endDate = 20240131"})
        EXPECT_NE(text.find(line), std::string::npos) << line;

    OwnedBase from_text = open_base(folder, "base.txt");
    ASSERT_NE(from_text, nullptr);
    EXPECT_EQ(vlf_is_text_base(from_text.get()), 1);
    EXPECT_EQ(base_listing(from_text.get()), expected);
    ASSERT_EQ(vlf_saveasxml_base(from_text.get(), folder.path("base.xml").c_str()), 1);

    OwnedBase from_xml = open_base(folder, "base.xml");
    ASSERT_NE(from_xml, nullptr);
    EXPECT_EQ(vlf_is_xml_base(from_xml.get()), 1);
    EXPECT_EQ(base_listing(from_xml.get()), expected);
    ASSERT_EQ(vlf_saveas_base(from_xml.get(), folder.path("last.vlf").c_str()), 1);

    OwnedBase last = open_base(folder, "last.vlf");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(base_listing(last.get()), expected);
    // Compares the bytes of the first and the last binary file, which is stricter than the equal
    // listings.
    EXPECT_EQ(folder.read("last.vlf"), folder.read("first.vlf"));
    // Takes the names away again, so that later tests do not find them.
    std::filesystem::remove(name_folder() + "/vl_const");
    std::filesystem::remove(name_folder() + "/vllib_const");
}

// The XML document helper itself.

TEST(XmlSection, LooksUpChildElementsByName) {
    // Looking up children in an empty section gives empty results, so lookups can be chained and
    // tested once at the end.
    const XmlSection empty;
    EXPECT_TRUE(empty.child(u"a").empty());
    EXPECT_TRUE(empty.children(u"a").empty());

    XmlSection root = XmlSection::new_document(u"root");
    root.add_section(u"a");
    root.add_section(u"b");
    root.add_section(u"a").add_section(u"inner");
    EXPECT_TRUE(root.child(u"c").empty());
    EXPECT_TRUE(root.children(u"c").empty());
    EXPECT_EQ(root.children(u"a").size(), 2u);
    // With two children called a, child returns the first of them.
    EXPECT_EQ(root.child(u"a").node(), root.node()->getFirstChild());
    // Just direct children count: inner lies one level further down.
    EXPECT_TRUE(root.child(u"inner").empty());
    EXPECT_EQ(root.child_elements().size(), 3u);
}

TEST(XmlSection, TypedValuesReadBackWhatWasWritten) {
    XmlSection root = XmlSection::new_document(u"root");
    // The type argument decides the attribute's name and the form of its value. This call writes
    // an element i whose attribute int holds -7.
    root.add_section<IntAttribute>(-7, u"i");
    root.add_section<BoolAttribute>(false, u"b");
    root.add_section<StrAttribute>("x", u"s");
    root.add_section<StrAttribute>(nullptr, u"none");
    root.add_section<DblAttribute>(0.05, u"d");
    root.new_attr<IntAttribute>(3, u"own");
    // Writing the same attribute again replaces its value, so own ends up as 4.
    root.new_attr<IntAttribute>(4, u"own");
    EXPECT_EQ(written(root.node()),
              "<root own=\"4\"><i int=\"-7\"/><b bool=\"False\"/><s str=\"x\"/><none str=\"\"/><d dbl=\"5.e-002\"/></root>");
    EXPECT_EQ(root.get<IntAttribute>(u"i"), -7);
    EXPECT_FALSE(root.get<BoolAttribute>(u"b"));
    EXPECT_EQ(root.get<StrAttribute>(u"s"), "x");
    // A null string is written as an empty attribute and comes back as no value.
    EXPECT_EQ(root.get<StrAttribute>(u"none"), std::nullopt);
    EXPECT_EQ(root.get<DblAttribute>(u"d"), 0.05);
    EXPECT_EQ(root.get_attr<IntAttribute>(u"own"), 4);
}

TEST(XmlSection, SettersChangeOnlyAttributesThatExist) {
    XmlSection root = XmlSection::new_document(u"root");
    root.add_section<IntAttribute>(1, u"i");
    root.add_section<StrAttribute>("s", u"s");
    root.new_attr<BoolAttribute>(true, u"flag");
    // In contrast to new_attr, set and set_attr look for an existing attribute and fail if there
    // is none.
    root.set<IntAttribute>(2, u"i");
    root.set_attr<BoolAttribute>(false, u"flag");
    // The section s exists but has a str attribute and no int one. That gives another text than a
    // section that is missing altogether.
    EXPECT_EQ(failure_of([&] { root.set<IntAttribute>(3, u"s"); }), "Node has no attribute");
    EXPECT_EQ(failure_of([&] { root.set<IntAttribute>(3, u"missing"); }), "Section not found");
    EXPECT_EQ(failure_of([&] { root.set_attr<IntAttribute>(3, u"missing"); }), "Node has no attribute");
    // The values show the two successful changes and no trace of the three failed ones.
    EXPECT_EQ(written(root.node()), "<root flag=\"False\"><i int=\"2\"/><s str=\"s\"/></root>");
}

TEST(XmlSection, ReadsThatFindNoValueFailWithTheirText) {
    XmlSection root = XmlSection::new_document(u"root");
    root.add_section(u"bare");
    // The sections get their broken values as plain strings under the attribute names of the other
    // types, since the typed calls could not write them.
    for (const char16_t* name : {u"empty", u"word", u"caps", u"blank"}) root.add_section(name);
    root.child(u"empty").new_attr<StrAttribute>("", u"int");
    root.child(u"word").new_attr<StrAttribute>("x1", u"int");
    root.child(u"caps").new_attr<StrAttribute>("TRUE", u"bool");
    root.child(u"blank").new_attr<StrAttribute>("", u"bool");
    root.child(u"word").new_attr<StrAttribute>("half", u"dbl");
    root.child(u"empty").new_attr<StrAttribute>("", u"dbl");
    // Reading through a missing section fails with the same text as a missing attribute. An
    // attribute that is present but empty has a text of its own, different from that of a wrong
    // value. The text for the empty section ends in a blank, which the comparison includes.
    const struct {
        const char* why;
        std::function<void()> read;
        const char* failure;
    } cases[] = {
        {"no such section", [&] { root.get<IntAttribute>(u"missing"); }, "Node has no attribute"},
        {"no such attribute", [&] { root.get<IntAttribute>(u"bare"); }, "Node has no attribute"},
        {"an empty section", [&] { XmlSection().get_attr<IntAttribute>(u"int"); }, "Node has no attribute "},
        {"an empty integer", [&] { root.get<IntAttribute>(u"empty"); }, "Section not found or has no integer attribute"},
        {"a word for an integer", [&] { root.get<IntAttribute>(u"word"); }, "Section has wrong integer attribute"},
        {"a boolean in capitals", [&] { root.get<BoolAttribute>(u"caps"); },
         "Section contains data of invalid type in boolean attribute"},
        {"an empty boolean", [&] { root.get<BoolAttribute>(u"blank"); }, "Section not found or has no boolean attribute"},
        {"a word for a double", [&] { root.get<DblAttribute>(u"word"); }, "Section has wrong double attribute"},
        {"an empty double", [&] { root.get<DblAttribute>(u"empty"); }, "Section not found or has no double attribute"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(failure_of(c.read), c.failure);
    }
}

TEST(XmlSection, ParsedFileStandsForItsRootElementOrNothing) {
    TempFolder folder;
    folder.write("doc.xml", "<?xml version='1.0'?><!DOCTYPE VL><other/>");
    folder.write("vl.xml", "<?xml version='1.0'?><!DOCTYPE VL><VL><a int='5'/></VL>");
    // The root element decides, not the name in the DOCTYPE: this file's DOCTYPE says VL but its
    // root is other, so the section is empty.
    EXPECT_TRUE(XmlSection(folder.path("doc.xml").c_str(), u"VL").empty());
    EXPECT_EQ(XmlSection(folder.path("vl.xml").c_str(), u"VL").get<IntAttribute>(u"a"), 5);

    testing::internal::CaptureStderr();
    // A missing file does not throw. The section is empty and the reason goes to stderr.
    EXPECT_TRUE(XmlSection(folder.path("missing.xml").c_str(), u"VL").empty());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "An error occured during parsing\n   Message: No such file or directory\n");
}

TEST(XmlWriter, WritesEachKindOfNode) {
    XmlSection root = XmlSection::new_document(u"root");
    xercesc::DOMDocument* document = root.node()->getOwnerDocument();
    // In text, quotes are escaped but tab and line feed stay as they are, unlike in attribute
    // values. CDATA sections and comments keep their content unescaped. The nodes belong to the
    // document even though they are not in its tree.
    const struct {
        const char* why;
        xercesc::DOMNode* node;
        const char* text;
    } cases[] = {
        {"text", document->createTextNode(u"a<b>&\"c\"'\t\n"), "a&lt;b&gt;&amp;&quot;c&quot;'\t\n"},
        {"CDATA section", document->createCDATASection(u"<&>"), "<![CDATA[<&>]]>"},
        {"comment", document->createComment(u" <note> "), "<!-- <note> -->"},
        {"processing instruction", document->createProcessingInstruction(u"tool", u"a=\"1\""), "<?tool a=\"1\"?>"},
        {"entity reference without children", document->createEntityReference(u"ent"), ""},
        {"element without children", root.node(), "<root/>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(written(c.node), c.text);
    }
    // A fragment is not a kind the writer knows: it writes nothing and reports the node's type
    // number, 11, on stderr.
    testing::internal::CaptureStderr();
    EXPECT_EQ(written(document->createDocumentFragment()), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Unrecognized node type = 11\n");
}

TEST(XmlWriter, EscapesAttributeValuesAndWritesUtf8) {
    XmlSection root = XmlSection::new_document(u"root");
    // The last six bytes are two characters in UTF-8, one of four bytes and one of two, and both
    // come out unchanged.
    root.new_attr<StrAttribute>("&<>\"'\t\n\r\xF0\x9F\x98\x80\xC3\xA9", u"v");
    EXPECT_EQ(written(root.node()), "<root v=\"&amp;&lt;&gt;&quot;'&#9;&#10;&#13;\xF0\x9F\x98\x80\xC3\xA9\"/>");
}

TEST(XmlWriter, IndentsChildrenOneTabDeeperOnLinesOfTheirOwn) {
    XmlSection root = XmlSection::new_document(u"root");
    root.add_section(u"empty");
    loomstore::indent_tree(root.node(), 0);
    EXPECT_EQ(written(root.node()), "<root>\n\t<empty/>\n</root>");

    XmlSection deeper = XmlSection::new_document(u"a");
    deeper.add_section(u"b").add_section(u"c");
    deeper.add_section(u"d");
    // The number is the level of the node itself: at level 1 the children get two tabs, and the
    // end tag lines up at one.
    loomstore::indent_tree(deeper.node(), 1);
    EXPECT_EQ(written(deeper.node()), "<a>\n\t\t<b>\n\t\t\t<c/>\n\t\t</b>\n\t\t<d/>\n\t</a>");
}

TEST(XmlWriter, SavedDocumentHasTheHeaderLinesAndEndsWithTwoLineBreaks) {
    TempFolder folder;
    XmlSection root = XmlSection::new_document(u"VL");
    root.add_section(u"a");
    loomstore::save_to_file(root.node()->getOwnerDocument(), folder.path("doc.xml").c_str());
    EXPECT_EQ(folder.read("doc.xml"),
              "<?xml version='1.0' encoding='UTF-8' ?>\r\n<?cocoon-process  type=\"xslt\"?>\r\n"
              "<?xml-stylesheet href=\"vl_web.xsl\" type=\"text/xsl\"?>\r\n<VL><a/></VL>\r\n\r\n");
    // The name is checked for null before anything is written, and the failure is an exception
    // with this text.
    EXPECT_EQ(failure_of([&] { loomstore::save_to_file(root.node(), nullptr); }),
              "save_to_file failed: precondition violation: fileName is null");
    EXPECT_EQ(failure_of([&] { loomstore::save_to_file(root.node(), folder.path("missing/doc.xml").c_str()); }),
              "Exception: save to file failed: " + folder.path("missing/doc.xml") + ": No such file or directory");
}

// The same tree, made in a document and written by save_to_file, and written as it is made:
// attributes of every type with what they escape, empty elements, and nesting deeper than the
// stream writer's run of tabs.
TEST(XmlStreamWriter, WritesWhatSaveToFileWritesForTheSameTree) {
    // One StartElement and one EndElement per level; together with VL and item, 42 elements are
    // open at the deepest point.
    constexpr int depth = 40;
    TempFolder folder;
    XmlSection root = XmlSection::new_document(u"VL");
    root.add_section<StrAttribute>("say \"hi\" & <bye>\ttab\n\xC3\xA9", u"text");
    root.add_section<DblAttribute>(0.05, u"ratio");
    XmlSection item = root.add_section(u"item");
    item.new_attr<BoolAttribute>(true, u"flag");
    item.new_attr<IntAttribute>(-7, u"tag");
    XmlSection inner = item;
    for (int level = 0; level < depth; ++level) inner = inner.add_section(u"nest");
    inner.add_section<IntAttribute>(1, u"leaf");
    root.add_section(u"empty");
    // Indenting adds white space to the tree, so it comes after the last element. The stream
    // writer below indents as it goes along.
    loomstore::indent_tree(root.node(), 0);
    loomstore::save_to_file(root.node()->getOwnerDocument(), folder.path("tree.xml").c_str());

    loomstore::XmlStreamWriter writer(folder.path("stream.xml").c_str());
    writer.StartElement("VL");
    writer.Section<StrAttribute>("text", "say \"hi\" & <bye>\ttab\n\xC3\xA9");
    writer.Section<DblAttribute>("ratio", 0.05);
    writer.StartElement("item");
    // Attributes are given right after StartElement, before the element's first child.
    writer.Attribute<BoolAttribute>("flag", true);
    writer.Attribute<IntAttribute>("tag", -7);
    for (int level = 0; level < depth; ++level) writer.StartElement("nest");
    writer.Section<IntAttribute>("leaf", 1);
    // Runs once more than depth, 41 times: 40 for the nested elements and one for item.
    for (int level = 0; level <= depth; ++level) writer.EndElement();
    writer.StartElement("empty");
    writer.EndElement();
    writer.EndElement();
    // Before Commit the output stands under a temporary name that starts with a dot and the
    // target's name. The other entry is tree.xml.
    EXPECT_TRUE(folder.entries().size() == 2 && folder.entries().front().starts_with(".stream.xml."));
    // The file gets its final name here, so it can be read under that name just after this call.
    writer.Commit();
    EXPECT_EQ(folder.read("stream.xml"), folder.read("tree.xml"));
}

// A document larger than the stream writer's 1 MiB block, with pieces across the block's edges
// and a value larger than a block, comes out as save_to_file writes the same tree.
TEST(XmlStreamWriter, WritesPastItsBlockWhatSaveToFileWrites) {
    constexpr int sections = 40000;
    // 1228800 bytes, more than one block of 1048576, so this value alone cannot fit into the
    // buffer.
    const std::string large(1200 * 1024, 'v');
    TempFolder folder;
    XmlSection root = XmlSection::new_document(u"VL");
    for (int index = 0; index < sections; ++index)
        root.add_section<StrAttribute>(("value & " + std::to_string(index)).c_str(), u"text");
    root.add_section<StrAttribute>(large.c_str(), u"large");
    root.add_section<IntAttribute>(7, u"last");
    loomstore::indent_tree(root.node(), 0);
    loomstore::save_to_file(root.node()->getOwnerDocument(), folder.path("tree.xml").c_str());

    loomstore::XmlStreamWriter writer(folder.path("stream.xml").c_str());
    writer.StartElement("VL");
    for (int index = 0; index < sections; ++index)
        writer.Section<StrAttribute>("text", ("value & " + std::to_string(index)).c_str());
    writer.Section<StrAttribute>("large", large.c_str());
    writer.Section<IntAttribute>("last", 7);
    writer.EndElement();
    writer.Commit();
    const std::string streamed = folder.read("stream.xml");
    // Guards the test's own sizes. About 34 bytes for each of 40000 lines plus the large value
    // come to roughly 2.5 MiB, so the block fills up more than once.
    EXPECT_GT(streamed.size(), 2u * 1024 * 1024);
    // Compares with == inside EXPECT_TRUE, so a difference does not print megabytes of text.
    EXPECT_TRUE(streamed == folder.read("tree.xml"));
}

TEST(XmlStreamWriter, FailsWithTheTextsOfSaveToFile) {
    TempFolder folder;
    EXPECT_EQ(failure_of([&] { loomstore::XmlStreamWriter writer(nullptr); }),
              "save_to_file failed: precondition violation: fileName is null");
    EXPECT_EQ(failure_of([&] { loomstore::XmlStreamWriter writer(folder.path("missing/doc.xml").c_str()); }),
              "Exception: save to file failed: " + folder.path("missing/doc.xml") + ": No such file or directory");
    {
        // The writer ends without Commit. Neither the target nor its temporary file may remain,
        // although the document was complete.
        loomstore::XmlStreamWriter dropped(folder.path("dropped.xml").c_str());
        dropped.StartElement("VL");
        dropped.EndElement();
    }
    EXPECT_TRUE(folder.entries().empty());
}

TEST(XmlNumbers, DoublesTakeTheFewestDigitsThatReadBackInTheFixedOrExponentLayout) {
    // Among these values, those from 0.1 up to below a million take the fixed layout and others an
    // exponent of at least three digits. The point stays even without decimals, as in "2.", except
    // when six digits stand before it, as in "123456". So 1234567 becomes "1.234567e+006".
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {2.0, "2."},
        {0.05, "5.e-002"},
        {1.5e6, "1.5e+006"},
        {123456.0, "123456"},
        {123456.7, "123456.7"},
        {100000.0, "100000"},
        {10.0, "10."},
        {0.1234567, "0.1234567"},
        {0.5, "0.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3.0, "0.3333333333333333"},
        {-2.5, "-2.5"},
        {0.0, "0."},
        {-0.0, "-0."},
        {1234567.0, "1.234567e+006"},
        {-2.5e-7, "-2.5e-007"},
        {1e-300, "1.e-300"},
        {5e-324, "5.e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(loomstore::format_xml_double(c.value), c.text);
        const auto read = loomstore::parse_xml_double(c.text);
        ASSERT_TRUE(read.has_value());
        // Minus zero compares equal to zero, so its sign has to be checked separately.
        EXPECT_EQ(std::signbit(*read), std::signbit(c.value));
        EXPECT_EQ(*read, c.value);
    }
}

TEST(XmlNumbers, NumbersAreReadFromTheStartOfTheText) {
    // Both readers skip leading blanks and stop at the first character that does not fit: "2.5e1x"
    // gives the integer 2 but the double 25. An integer beyond the range becomes the nearest
    // limit. A sign must touch its digits, so "- 5" gives no number, and neither does an empty
    // text.
    const struct {
        const char* text;
        std::optional<int32_t> integer;
        std::optional<double> floating;
    } cases[] = {
        {" \t12abc", 12, 12.0},
        {"+7", 7, 7.0},
        {"-0", 0, -0.0},
        {"2.5e1x", 2, 25.0},
        {"99999999999", INT32_MAX, 99999999999.0},
        {"-99999999999", INT32_MIN, -99999999999.0},
        {".5", std::nullopt, 0.5},
        {"x1", std::nullopt, std::nullopt},
        {"- 5", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(loomstore::parse_xml_int(c.text), c.integer);
        EXPECT_EQ(loomstore::parse_xml_double(c.text), c.floating);
    }
}

}  // namespace
