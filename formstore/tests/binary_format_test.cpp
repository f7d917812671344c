/*
 * Checks the binary form-base format from both sides: what the writer lays down, and what the
 * reader accepts, converts or refuses. Most tests build a file by hand with FileBytes or a base
 * through the vlf_ calls, send it through a temporary folder and compare bytes, single values or
 * listings. rich_base_file and make_rich_base describe the same base in the two forms and must
 * change together. RefusedFile adds a current base to the fixture, so that a refused open can be
 * seen to clear it. The last tests write and read single items through a memory stream.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CMemoryFile.h"
#include "base_listing.h"
#include "loomstore.h"
#include "owned_base.h"
#include "testing/temp_folder.h"
#include "stobject.h"
#include "store_handles.h"

namespace {

namespace kind {
// These numbers are the tag bytes in the file and also the kinds passed to vlf_add_property, so
// one set serves both the hand-built files and the bases built by calls.
constexpr int32_t ordered = 1, sorted = 2, integer = 10, string = 11, boolean = 12, character = 13, real = 14;
}
// The one project type whose name a file keeps.
constexpr int32_t named_project = 0xEFFE;

// The project type fills the upper 16 bits and the revision the lower ones: type 0xEFFE with
// revision 30 gives 0xEFFE001E, which is -268566498 as a signed number. The sum is made unsigned
// because such a type reaches the sign bit.
int32_t version_word(uint32_t type, uint32_t revision) { return static_cast<int32_t>((type << 16) + revision); }

// The bytes of a form-base file, laid down field by field. It remembers where the counts,
// string lengths and tags lie, so that tests can damage exactly those.
class FileBytes {
public:
    // Copies the value as it lies in memory, so the bytes follow the byte order of the machine
    // that runs the tests.
    FileBytes& int32(int32_t value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }
    FileBytes& byte(uint8_t value) {
        bytes.push_back(static_cast<char>(value));
        return *this;
    }
    FileBytes& real(double value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }
    // A string is its length in bytes followed by the characters, with no closing zero:
    // "h\xC3\xA9llo" is stored with length 6. A null pointer becomes length -1 with nothing after
    // it, and that field is not noted in lengths.
    FileBytes& text(const char* value) {
        if (!value) return int32(-1);
        lengths.push_back(bytes.size());
        int32(static_cast<int32_t>(std::strlen(value)));
        bytes += value;
        return *this;
    }
    FileBytes& count(int32_t value) {
        // The offset is taken before the field is written, so it points at the first of the four
        // count bytes.
        counts.push_back(bytes.size());
        return int32(value);
    }
    // A container's child up to its body: tag byte, then sign.
    FileBytes& child(int32_t tag, int32_t sign) {
        tags.push_back(bytes.size());
        byte(static_cast<uint8_t>(tag));
        return int32(sign);
    }
    // The header line goes through text, so its length is the first entry of lengths, at offset 0,
    // and the project name comes second.
    FileBytes& header(int32_t version) { return text("Viewloom resource file\n").int32(version); }
    // Class "Dialog" with form 3 ("Main", sign 10001), then a form root holding that form with
    // `items` children, whose bytes the caller appends.
    FileBytes& dialog_form(int32_t items) {
        // The next free form sign comes first, then the number of classes. A class states how many
        // forms it has before it gives its name.
        int32(10002).count(1).count(1).text("Dialog").int32(3).int32(10001).text("Main");
        // The form root has no tag or sign of its own in the file, just its count. The form's sign
        // must repeat the 10001 of the class entry, since that is how the entry finds its form.
        return count(1).child(kind::sorted, 10001).count(items);
    }

    std::string bytes;
    // Offsets into bytes, in the order of writing. They stay right while bytes is only appended to
    // or overwritten in place.
    std::vector<std::size_t> counts, lengths, tags;
};

// The file of the base made by make_rich_base, as the writer must lay it out.
FileBytes rich_base_file() {
    FileBytes file;
    // The 5 after the name is the flag word, and 10 is the number of direct children of the form;
    // the items inside containers 51 and 52 are not part of it.
    file.header(version_word(named_project, 30)).text("Proj").int32(5).dialog_form(10);
    file.child(kind::integer, 7).int32(-5);
    file.child(kind::string, 8).text("h\xC3\xA9llo");
    file.child(kind::string, 9).text("");
    file.child(kind::string, 10).text(nullptr);
    file.child(kind::boolean, 11).byte(0);
    file.child(kind::character, 12).byte('Z');
    file.child(kind::real, 13).real(-0.1);
    file.child(kind::ordered, 51).count(3);
    // An ordered container keeps the order of adding and may hold sign 7 twice.
    file.child(kind::integer, 7).int32(1).child(kind::integer, 7).int32(2).child(kind::string, 150).text("acts");
    file.child(kind::sorted, 52).count(2);
    // Sorted children lie in the order of their signs, so 3 stands before 8 although
    // make_rich_base adds 8 first.
    file.child(kind::integer, 3).int32(4).child(kind::string, 8).text("x");
    file.child(kind::integer, 76).int32(0);
    return file;
}

// One class, one form and items of every kind, in sorted and ordered containers.
FormBaseHandle make_rich_base() {
    FormBaseHandle base = vlf_new_base("Proj", named_project);
    // The 5 is a mask, not a bit number: it sets bits 0 and 2, and the file holds it as the int32
    // 5.
    vlf_set_custom_flag(base, 5, 1);
    ItemHandle form = vlf_add_form(base, "Dialog", 3, "Main");
    vlf_add_property(form, kind::integer, 7, "-5");
    vlf_add_property(form, kind::string, 8, "h\xC3\xA9llo");
    vlf_add_property(form, kind::string, 9, "");
    vlf_add_property(form, kind::string, 10, nullptr);
    vlf_add_property(form, kind::boolean, 11, "FALSE");
    vlf_add_property(form, kind::character, 12, "Z");
    // The value is set as a double, so no conversion from text stands between -0.1 and the eight
    // bytes expected in the file.
    vlf_set_prop_double(vlf_add_property(form, kind::real, 13, nullptr), -0.1);
    ItemHandle list = vlf_add_property(form, kind::ordered, 51, nullptr);
    vlf_add_property(list, kind::integer, 7, "1");
    vlf_add_property(list, kind::integer, 7, "2");
    vlf_add_property(list, kind::string, 150, "acts");
    ItemHandle sorted = vlf_add_property(form, kind::sorted, 52, nullptr);
    // Added against the order of the signs, so that the byte comparison shows whether the
    // container really sorts.
    vlf_add_property(sorted, kind::string, 8, "x");
    vlf_add_property(sorted, kind::integer, 3, "4");
    vlf_add_property(form, kind::integer, 76, "0");
    return base;
}

// The item a record read gave; it belongs to the caller.
using OwnedItem = std::unique_ptr<loomstore::stobject>;
// Takes over the item behind the handle, which is deleted with the result. Call it only for an
// item without a container, or it would have two owners. A null item gives an empty pointer that
// the tests can assert on.
OwnedItem owned(ItemHandle item) { return OwnedItem(item_of(item)); }

long peak_memory_kb() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // This is the highest resident size the process has had so far, in kilobytes on Linux. It
    // never falls, so a difference of two readings shows only growth beyond the earlier peak.
    return usage.ru_maxrss;
}

// Hostile files must not make the reader reserve what their counts and lengths claim.
constexpr long allowed_growth_kb = 64 * 1024;

class BinaryFile : public testing::Test {
protected:
    // Writes the bytes under the fixed name base.vlf and opens that file; the result is empty when
    // the store refuses it. RefusedFile::refusal expects the same name in the message.
    OwnedBase open(const std::string& bytes) {
        folder.write("base.vlf", bytes);
        return OwnedBase(vlf_open_base(folder.path("base.vlf").c_str()));
    }

    TempFolder folder;
};

// Compares whole files, so a field that is moved, missing or of another width fails here even if
// the reader would accept it.
TEST_F(BinaryFile, WriterLaysOutEveryFieldInFileOrder) {
    OwnedBase base(make_rich_base());
    ASSERT_EQ(vlf_saveas_base(base.get(), folder.path("rich.vlf").c_str()), 1);
    EXPECT_EQ(folder.read("rich.vlf"), rich_base_file().bytes);
}

TEST_F(BinaryFile, ReopenedBaseEqualsTheSavedOne) {
    OwnedBase base(make_rich_base());
    ASSERT_EQ(vlf_saveas_base(base.get(), folder.path("rich.vlf").c_str()), 1);
    OwnedBase reopened(vlf_open_base(folder.path("rich.vlf").c_str()));
    ASSERT_TRUE(reopened);
    EXPECT_EQ(base_listing(reopened.get()), base_listing(base.get()));
    // This is type 0xEFFE with revision 30, written as a plain number so that the check does not
    // lean on version_word.
    EXPECT_EQ(vlf_get_resource_version(reopened.get()), -268566498);
    // The next signature travels too: a form added to either base gets the same one.
    EXPECT_EQ(vlf_get_form_sign(reopened.get(), "Dialog", 3), 10001);
    // The listing does not show the next sign, so a form is added to both bases and the two signs
    // are compared.
    vlf_add_form(base.get(), "Dialog", 4, "Next");
    vlf_add_form(reopened.get(), "Dialog", 4, "Next");
    EXPECT_EQ(vlf_get_form_sign(reopened.get(), "Dialog", 4), vlf_get_form_sign(base.get(), "Dialog", 4));
}

TEST_F(BinaryFile, ProjectNameSurvivesOnlyForItsOwnProjectType) {
    // Each base is named "P". Types 0xCAFE and 0xFEFE already store ".\" in its place, while
    // 0x1234 stores "P" but still reads back as ".\".
    const struct {
        int32_t type;
        const char* in_file;
        const char* read_back;
    } cases[] = {
        {0xCAFE, ".\\", ".\\"},
        {0xFEFE, ".\\", ".\\"},
        {0x1234, "P", ".\\"},
        {named_project, "P", "P"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        OwnedBase base(vlf_new_base("P", c.type));
        ASSERT_EQ(vlf_saveas_base(base.get(), folder.path("typed.vlf").c_str()), 1);
        // Saving may put another name into the file but must leave the one in memory alone.
        EXPECT_STREQ(vlf_get_project_name(base.get()), "P");
        const std::string file = folder.read("typed.vlf");
        const std::string name_field = FileBytes().text(c.in_file).bytes;
        // The name starts at offset 31: 4 bytes of length, 23 characters of header line and 4
        // bytes of version word come before it.
        EXPECT_EQ(file.substr(31, name_field.size()), name_field);

        OwnedBase reopened(vlf_open_base(folder.path("typed.vlf").c_str()));
        ASSERT_TRUE(reopened);
        EXPECT_STREQ(vlf_get_project_name(reopened.get()), c.read_back);
        EXPECT_EQ(vlf_get_project_type(reopened.get()), c.type);
        EXPECT_EQ(vlf_get_resource_version(reopened.get()), version_word(c.type, 30));
    }
}

TEST_F(BinaryFile, OlderRevisionsReadTheHeaderTheyHave) {
    const int32_t no_colour = 0x40000000;
    // The rows stand on both sides of each change: the stored name begins with revision 1, the
    // flags with revision 2, colour 0 is kept from revision 3 on, and prefixes begin with revision
    // 6. Words 0, 1 and 2 carry no type, and they read as type 0xEFFE, as does 0xCAFE at revision
    // 3.
    const struct {
        const char* why;
        int32_t version;
        const char* stored_name;  // written when the revision is not 0
        bool has_flags;           // revision 2 on
        int32_t type;
        const char* name;
        bool prefixes;
        int32_t colour;  // an old file's colour 0 means no colour
    } cases[] = {
        {"version word 0", 0, nullptr, false, named_project, "C:\\VL", false, no_colour},
        {"revision 1", 1, "Old", false, named_project, "Old", false, no_colour},
        {"revision 2", 2, "Old", true, named_project, "Old", false, no_colour},
        {"revision 3 of type 0xCAFE", version_word(0xCAFE, 3), "Old", true, named_project, "Old", false, 0},
        {"revision 5 of another type", version_word(0x1234, 5), "Old", true, 0x1234, ".\\", false, 0},
        {"revision 6 of another type", version_word(0x1234, 6), "Old", true, 0x1234, ".\\", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        FileBytes file;
        file.header(c.version);
        // Fields a revision lacks must be left out altogether. A placeholder would shift what
        // follows, and the reader would take it for the next sign or a count.
        if (c.version != 0) file.text(c.stored_name);
        if (c.has_flags) file.int32(0x5);
        file.dialog_form(2).child(kind::integer, 7).int32(9).child(kind::integer, 76).int32(0);

        OwnedBase base = open(file.bytes);
        ASSERT_TRUE(base);
        // The version word is reported as stored, even where the project type is read as another
        // one.
        EXPECT_EQ(vlf_get_resource_version(base.get()), c.version);
        EXPECT_EQ(vlf_get_project_type(base.get()), c.type);
        EXPECT_STREQ(vlf_get_project_name(base.get()), c.name);
        EXPECT_EQ(vlf_has_prefixes(base.get()), c.prefixes);
        EXPECT_EQ(vlf_get_custom_flag(base.get(), 0x1), c.has_flags);
        EXPECT_EQ(vlf_get_custom_flag(base.get(), 0x4), c.has_flags);
        // The mask holds every bit except 0 and 2, so it catches a flag that the file did not set.
        EXPECT_FALSE(vlf_get_custom_flag(base.get(), ~0x5));
        ItemHandle form = vlf_get_form(base.get(), "Dialog", 3);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(vlf_get_prop_int(vlf_get_prop(form, 7)), 9);
        // Item 76 is the colour. The file stores 0 in all rows, and only revisions 0 to 2 turn it
        // into 0x40000000.
        EXPECT_EQ(vlf_get_prop_int(vlf_get_prop(form, 76)), c.colour);
    }
}

TEST_F(BinaryFile, StringsOfAnyLengthReadBack) {
    // One length just below 4096, 4096 itself and one many times larger, so that a string handled
    // in pieces of that size would show a lost or doubled character.
    for (const std::size_t length : {4095u, 4096u, 100000u}) {
        SCOPED_TRACE(length);
        const std::string text(length, 'q');
        OwnedBase base(vlf_new_base("P", named_project));
        vlf_add_property(vlf_add_form(base.get(), "Dialog", 1, "Main"), kind::string, 8, text.c_str());
        ASSERT_EQ(vlf_saveas_base(base.get(), folder.path("long.vlf").c_str()), 1);
        OwnedBase reopened(vlf_open_base(folder.path("long.vlf").c_str()));
        ASSERT_TRUE(reopened);
        // The right side is a std::string, so this compares characters and not pointers.
        EXPECT_EQ(vlf_get_prop_str(vlf_get_prop(vlf_get_form(reopened.get(), "Dialog", 1), 8)), text);
    }
}

TEST_F(BinaryFile, AnyNonZeroBooleanByteReadsTrue) {
    for (const uint8_t stored : {0x00, 0x01, 0x02, 0xFF}) {
        SCOPED_TRACE(static_cast<int>(stored));
        FileBytes file;
        file.header(version_word(named_project, 30)).text("P").int32(0);
        file.dialog_form(1).child(kind::boolean, 9).byte(stored);
        OwnedBase base = open(file.bytes);
        ASSERT_TRUE(base);
        // The comparison is with true or false, so the stored bytes 0x02 and 0xFF must come back
        // as 1 and not as themselves.
        EXPECT_EQ(vlf_get_prop_boo(vlf_get_prop(vlf_get_form(base.get(), "Dialog", 3), 9)), stored != 0);
    }
}

TEST_F(BinaryFile, BooleanIsWrittenAsItsLowByte) {
    OwnedBase base(vlf_new_base("P", named_project));
    ItemHandle flag = vlf_add_property(vlf_add_form(base.get(), "Dialog", 3, "Main"), kind::boolean, 9, nullptr);
    // 256 is 0x100: not zero as a number, but its low byte is 0. The flag therefore reads as false
    // once the base has been saved and reopened.
    vlf_set_prop_boo(flag, 256);
    ASSERT_EQ(vlf_saveas_base(base.get(), folder.path("flag.vlf").c_str()), 1);
    const std::string file = folder.read("flag.vlf");
    // The flag is the last item of the only form, so its one byte is also the last byte of the
    // file.
    EXPECT_EQ(file.back(), '\0');

    OwnedBase reopened(vlf_open_base(folder.path("flag.vlf").c_str()));
    ASSERT_TRUE(reopened);
    EXPECT_EQ(vlf_get_prop_boo(vlf_get_prop(vlf_get_form(reopened.get(), "Dialog", 3), 9)), 0);
}

TEST_F(BinaryFile, OnlyFilesOfTwentyNineBytesOrMoreCanBeXml) {
    // A binary base that starts with '<': its header is an absent string whose length bytes
    // begin with that character, and version word 0 leaves out the rest of the header.
    FileBytes file;
    // The five numbers are the absent header line, version word 0, the next sign and the counts of
    // classes and forms, 20 bytes in all. 0x8000003C is negative, hence an absent string, and its
    // lowest byte 0x3C is '<', which comes first on a little-endian machine.
    file.int32(static_cast<int32_t>(0x8000003C)).int32(0).int32(10001).int32(0).int32(0);
    ASSERT_EQ(file.bytes.front(), '<');
    const struct {
        std::size_t length;
        bool opens;
    } cases[] = {{20, true}, {28, true}, {29, false}, {40, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        std::string bytes = file.bytes;
        // The added 'x' bytes lie behind the end of the base and do not stop it from opening, as
        // the 28-byte case shows. At 29 bytes the leading '<' counts, and the file is refused.
        bytes.resize(c.length, 'x');
        EXPECT_EQ(open(bytes) != nullptr, c.opens);
    }
}

// A binary file may hold any form signs and any next sign; what comes of that must be saved and
// read back, or refused.
TEST_F(BinaryFile, FormSignsTheFileLeavesAreNeitherTakenTwiceNorRunOut) {
    // Builds a file with one empty form, in which the next sign and the form's own sign can be
    // chosen freely. The sign goes into the class entry and the form root alike, so the two always
    // agree.
    const auto one_form = [](int32_t next_sign, int32_t sign) {
        return FileBytes()
            .header(version_word(named_project, 30))
            .text("P")
            .int32(0)
            .int32(next_sign)
            .count(1)
            .count(1)
            .text("Dialog")
            .int32(3)
            .int32(sign)
            .text("Main")
            .count(1)
            .child(kind::sorted, sign)
            .count(0)
            .bytes;
    };
    // The file offers 10001 as the next sign although its own form has it. The added form must
    // skip it and get 10002.
    OwnedBase taken = open(one_form(10001, 10001));
    ASSERT_TRUE(taken);
    ItemHandle added = vlf_add_form(taken.get(), "Dialog", 4, "Next");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(vlf_get_item_sign(added), 10002);

    // Text and XML files number their forms on reading; a form at the last sign cannot be
    // numbered there, and no form follows it.
    OwnedBase last = open(one_form(INT32_MAX, INT32_MAX));
    ASSERT_TRUE(last);
    // The only form already has the largest int32, so there is no higher sign to give out, and
    // adding must fail instead of wrapping round to a negative one.
    EXPECT_EQ(vlf_add_form(last.get(), "Dialog", 4, "Next"), nullptr);
    EXPECT_EQ(vlf_saveastext_base(last.get(), folder.path("last.txt").c_str()), 0);
    EXPECT_EQ(vlf_saveasxml_base(last.get(), folder.path("last.xml").c_str()), 0);
    // The two refused saves must leave nothing behind, neither an empty target nor a partly
    // written file.
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"base.vlf"});
    // The binary format stores the signs themselves, so the same base can still be saved this way.
    ASSERT_EQ(vlf_saveas_base(last.get(), folder.path("last.vlf").c_str()), 1);
    OwnedBase reopened(vlf_open_base(folder.path("last.vlf").c_str()));
    ASSERT_TRUE(reopened);
    EXPECT_EQ(base_listing(reopened.get()), base_listing(last.get()));
}

TEST_F(BinaryFile, SaveWritesTheBinaryFormatToTheFileTheBaseCameFrom) {
    FileBytes old;
    // Revision 1 has a name but no flags, so the saved header can be told from the old one by its
    // version word.
    old.header(1).text("Old").dialog_form(1).child(kind::integer, 7).int32(9);
    folder.write("old.vlf", old.bytes);
    OwnedBase base(vlf_open_base(folder.path("old.vlf").c_str()));
    ASSERT_TRUE(base);
    vlf_set_prop_int(vlf_get_prop(vlf_get_form(base.get(), "Dialog", 3), 7), 10);

    // No path is given here: the base remembers the file it was opened from, and that file is
    // replaced.
    ASSERT_EQ(vlf_save_base(base.get()), 1);
    const std::string saved = folder.read("old.vlf");
    const std::string header = FileBytes().header(version_word(named_project, 30)).bytes;
    EXPECT_EQ(saved.substr(0, header.size()), header);
    EXPECT_FALSE(vlf_is_text_base(base.get()));
    OwnedBase reopened(vlf_open_base(folder.path("old.vlf").c_str()));
    ASSERT_TRUE(reopened);
    EXPECT_EQ(vlf_get_resource_version(reopened.get()), version_word(named_project, 30));
    // Reads the changed value 10 back along with the rest of the tree, so the save must have
    // written the edit and not just a new header.
    EXPECT_EQ(item_listing(vlf_get_form_root(reopened.get())), item_listing(vlf_get_form_root(base.get())));
}

// A base made current before every open, with one anchor: after a failed open no base may be
// current, so the anchor count of the current base drops to 0.
class RefusedFile : public BinaryFile {
protected:
    RefusedFile() : sentinel(vlf_new_base("Sentinel", named_project)) {
        ItemHandle list = vlf_add_property(vlf_add_form(sentinel.get(), "Dialog", 1, "Main"), kind::ordered, 51, nullptr);
        // vlf_add_anchor is given no base, so the sentinel has to be current before the anchor is
        // added. vlf_get_anchors_count(nullptr) also asks the current base.
        vlf_set_current_base(sentinel.get());
        vlf_add_anchor(vlf_add_property(list, kind::string, 150, "sentinel"));
    }

    // Opens the bytes with the sentinel current and checks that a refusal leaves no base current.
    OwnedBase open_after_sentinel(const std::string& bytes) {
        // Needed before each open, because the refusal before it has left no base current.
        vlf_set_current_base(sentinel.get());
        // Proves that the sentinel is current and still has its anchor; without this, the 0
        // expected after a refusal would mean nothing.
        EXPECT_EQ(vlf_get_anchors_count(nullptr), 1);
        OwnedBase base = open(bytes);
        if (!base) {
            EXPECT_EQ(vlf_get_anchors_count(nullptr), 0);
        }
        return base;
    }

    // A base that opened must hold together: every form entry finds its form, and it saves and
    // reopens equal.
    void expect_consistent(FormBaseHandle base) {
        // Looks each form up by class name and id, the way a caller would, so an entry whose sign
        // leads nowhere is found even though the listing would print it.
        for (ItemPosition c = vlf_get_first_class(base); c; c = vlf_get_next_class(base, c)) {
            ClassEntryHandle entry = vlf_class_item(base, c);
            for (ItemPosition f = vlf_get_first_class_form(entry); f; f = vlf_get_next_class_form(entry, f))
                EXPECT_NE(vlf_get_form(base, vlf_class_item_name(entry),
                                       vlf_class_form_item_id(vlf_class_form_item(entry, f))),
                          nullptr);
        }
        // The ASSERT macros return from this function only, which must be void for that reason.
        // The calling test goes on with its next case.
        ASSERT_EQ(vlf_saveas_base(base, folder.path("again.vlf").c_str()), 1);
        OwnedBase again(vlf_open_base(folder.path("again.vlf").c_str()));
        ASSERT_TRUE(again);
        EXPECT_EQ(base_listing(again.get()), base_listing(base));
    }

    // The one line the store writes on standard error when it refuses base.vlf.
    std::string refusal(const std::string& reason) const {
        // Callers compare this with all that was written to standard error, so a second message or
        // other wording fails as well.
        return "loomstore: cannot read the form base " + folder.path("base.vlf") + ": " + reason + "\n";
    }

    // Stays alive for the whole test, since it is the current base when each open begins.
    OwnedBase sentinel;
};

TEST_F(RefusedFile, ReadersRefuseWhatTheModelCannotHold) {
    const int32_t v30 = version_word(named_project, 30);
    // A case that must be refused has a single defect and is otherwise well formed, with counts
    // that match what follows. This way the expected reason cannot be hidden by an earlier one.
    const struct {
        const char* why;
        FileBytes file;
        // What the refusal says after the file's name; null when the file opens.
        const char* reason;
    } cases[] = {
        {"a well-formed base", FileBytes().header(v30).text("P").int32(0).dialog_form(0), nullptr},
        {"absent name of another project type",
         FileBytes().header(version_word(0x1234, 30)).text(nullptr).int32(0).dialog_form(0), nullptr},
        {"a form no class names",
         FileBytes().header(v30).text("P").int32(0).int32(10002).count(0).count(1).child(kind::sorted, 10001).count(0),
         nullptr},
        {"one sign twice in an ordered container",
         FileBytes().header(v30).text("P").int32(0).dialog_form(1).child(kind::ordered, 51).count(2)
             .child(kind::integer, 7).int32(1).child(kind::integer, 7).int32(2),
         nullptr},
        {"absent project name of 0xEFFE", FileBytes().header(v30).text(nullptr).int32(0).dialog_form(0), "the project name is absent"},
        {"two classes of one name",
         FileBytes().header(v30).text("P").int32(0).int32(10003).count(2)
             .count(1).text("Dialog").int32(3).int32(10001).text("Main")
             .count(1).text("Dialog").int32(4).int32(10002).text("Other")
             .count(2).child(kind::sorted, 10001).count(0).child(kind::sorted, 10002).count(0),
         "the class \"Dialog\" stands twice"},
        {"two forms of one id",
         FileBytes().header(v30).text("P").int32(0).int32(10003).count(1)
             .count(2).text("Dialog").int32(3).int32(10001).text("Main").int32(3).int32(10002).text("Other")
             .count(2).child(kind::sorted, 10001).count(0).child(kind::sorted, 10002).count(0),
         "the form 3 of the class \"Dialog\" stands twice"},
        {"absent class name",
         FileBytes().header(v30).text("P").int32(0).int32(10002).count(1)
             .count(1).text(nullptr).int32(3).int32(10001).text("Main")
             .count(1).child(kind::sorted, 10001).count(0),
         "a class name is absent"},
        {"absent alias",
         FileBytes().header(v30).text("P").int32(0).int32(10002).count(1)
             .count(1).text("Dialog").int32(3).int32(10001).text(nullptr)
             .count(1).child(kind::sorted, 10001).count(0),
         "the form 3 of the class \"Dialog\" has no alias"},
        {"one sign twice in a form",
         FileBytes().header(v30).text("P").int32(0).dialog_form(2).child(kind::integer, 7).int32(1).child(kind::integer, 7).int32(2),
         "the sign 7 stands twice in one sorted container"},
        {"one sign twice in a nested sorted container",
         FileBytes().header(v30).text("P").int32(0).dialog_form(1).child(kind::sorted, 52).count(2)
             .child(kind::integer, 7).int32(1).child(kind::string, 7).text("x"),
         "the sign 7 stands twice in one sorted container"},
        {"an ordered form",
         FileBytes().header(v30).text("P").int32(0).int32(10002).count(1)
             .count(1).text("Dialog").int32(3).int32(10001).text("Main")
             .count(1).child(kind::ordered, 10001).count(0),
         "the form of sign 10001 is no sorted container"},
        {"a value in the form root",
         FileBytes().header(v30).text("P").int32(0).int32(10002).count(0).count(1).child(kind::integer, 10001).int32(1),
         "the form of sign 10001 is no sorted container"},
        {"a form entry without its form",
         FileBytes().header(v30).text("P").int32(0).int32(10003).count(1)
             .count(1).text("Dialog").int32(3).int32(10001).text("Main")
             .count(1).child(kind::sorted, 10002).count(0),
         "the form 3 of the class \"Dialog\" has the sign 10001, which no form has"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The capture covers just this open and has to be fetched before the next case starts
        // another.
        testing::internal::CaptureStderr();
        OwnedBase base = open_after_sentinel(c.file.bytes);
        const std::string said = testing::internal::GetCapturedStderr();
        // A null reason means that the file must open, so this one line checks both outcomes.
        EXPECT_EQ(base != nullptr, c.reason == nullptr);
        if (c.reason) {
            EXPECT_EQ(said, refusal(c.reason));
        }
    }
}

TEST_F(RefusedFile, StringLongerThanTheRestOfTheFileIsRefusedWithoutAllocating) {
    // Read before the first file is built, so that the whole loop counts against the allowed
    // growth.
    const long peak_before = peak_memory_kb();
    // Six bytes follow the length field, so 7 is the smallest length that must be refused. The two
    // largest ask for a gigabyte or more and would break the 64 MiB limit if the reader reserved
    // them first.
    for (const int32_t length : {7, 100, 1 << 30, 0x7fffffff}) {
        SCOPED_TRACE(length);
        FileBytes file;
        file.header(version_word(named_project, 30)).text("P").int32(0).dialog_form(1).child(kind::string, 8).int32(length);
        file.bytes += "abcdef";
        EXPECT_FALSE(open_after_sentinel(file.bytes));
    }
    EXPECT_LT(peak_memory_kb() - peak_before, allowed_growth_kb);
}

TEST_F(RefusedFile, EveryCutOfAValidFileIsRefused) {
    const std::string whole = rich_base_file().bytes;
    // The whole file must open, otherwise the refusals below could have a cause other than the
    // cut.
    ASSERT_TRUE(open_after_sentinel(whole));
    for (std::size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_FALSE(open_after_sentinel(whole.substr(0, length)));
    }
}

TEST_F(RefusedFile, NamesTheFileAndTheReasonOfAnUnreadableFile) {
    const FileBytes file = rich_base_file();
    const std::string& whole = file.bytes;
    std::string unknown_tag = whole;
    // The last tag belongs to item 76, so all fields before it are read without trouble before the
    // reader meets kind 99.
    unknown_tag[file.tags.back()] = 99;
    // Cut one byte into the project name, whose length field is the second.
    const std::size_t into_a_string = file.lengths.at(1) + sizeof(int32_t) + 1;
    const struct {
        const char* why;
        std::optional<std::string> bytes;  // none: no file at all
        std::string reason;
    } cases[] = {
        {"no file", std::nullopt, "the file cannot be opened: No such file or directory (stream failure 0)"},
        {"cut short", whole.substr(0, whole.size() - 1), "the file ends too early (stream failure 3)"},
        {"string longer than the file", whole.substr(0, into_a_string),
         "the file holds a string longer than the rest of the file (stream failure 4)"},
        {"unknown kind", unknown_tag, "there is no item kind 99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Removes what the case before has left, so that "no file" holds wherever it stands in the
        // table. A missing file is no error for this call.
        std::filesystem::remove(folder.path("base.vlf"));
        if (c.bytes) folder.write("base.vlf", *c.bytes);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(vlf_open_base(folder.path("base.vlf").c_str()));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), refusal(c.reason));
    }
}

TEST_F(RefusedFile, UnknownTagsAreRefused) {
    const FileBytes valid = rich_base_file();
    // With no offsets recorded the loop would do nothing and the test would pass without checking
    // a tag.
    ASSERT_FALSE(valid.tags.empty());
    for (const std::size_t offset : valid.tags) {
        // The offsets cover the form itself, its direct items and the items nested in containers
        // 51 and 52, so a bad tag is tried at each depth.
        for (const uint8_t tag : {0, 99}) {
            SCOPED_TRACE(testing::Message() << "tag at " << offset << " set to " << int{tag});
            std::string bytes = valid.bytes;
            bytes[offset] = static_cast<char>(tag);
            EXPECT_FALSE(open_after_sentinel(bytes));
        }
    }
}

TEST_F(RefusedFile, OutOfRangeCountsAndLengthsGiveNoBaseOrAConsistentOne) {
    const FileBytes valid = rich_base_file();
    // Counts and string lengths are damaged alike, one field at a time: -2 as a negative number
    // and 0x7fffffff as the largest one.
    std::vector<std::size_t> fields = valid.counts;
    fields.insert(fields.end(), valid.lengths.begin(), valid.lengths.end());
    const long peak_before = peak_memory_kb();
    for (const std::size_t offset : fields) {
        for (const int32_t value : {-2, 0x7fffffff}) {
            SCOPED_TRACE(testing::Message() << "field at " << offset << " set to " << value);
            std::string bytes = valid.bytes;
            // Strings of odd length come before many of the fields, so an offset need not be a
            // multiple of four; memcpy works at any address.
            std::memcpy(bytes.data() + offset, &value, sizeof value);
            // Either outcome is allowed, because a changed field can still give a readable file: a
            // negative string length, for one, means an absent string. A base that does open has
            // to pass the full check.
            if (OwnedBase base = open_after_sentinel(bytes)) expect_consistent(base.get());
        }
    }
    EXPECT_LT(peak_memory_kb() - peak_before, allowed_growth_kb);
}

TEST_F(RefusedFile, NegativeStringLengthIsAnAbsentString) {
    FileBytes valid = rich_base_file();
    std::string bytes = valid.bytes;
    // String 9 is empty, so its length field is the whole item body.
    const std::string empty_item = FileBytes().child(kind::string, 9).text("").bytes;
    const std::size_t at = bytes.find(empty_item);
    ASSERT_NE(at, std::string::npos);
    const int32_t negative = -2;
    // The tag takes one byte and the sign four, so the length lies 5 bytes into the item. It was 0
    // and had no characters after it, so making it negative does not shift the items that follow.
    std::memcpy(bytes.data() + at + 5, &negative, sizeof negative);

    OwnedBase base = open_after_sentinel(bytes);
    ASSERT_TRUE(base);
    ItemHandle form = vlf_get_form(base.get(), "Dialog", 3);
    EXPECT_EQ(vlf_get_prop_str(vlf_get_prop(form, 9)), nullptr);
    EXPECT_STREQ(vlf_get_prop_str(vlf_get_prop(form, 8)), "h\xC3\xA9llo");
}

TEST(SingleItemRecord, IsACountTagSignAndBody) {
    OwnedBase base(vlf_new_base("P", named_project));
    ItemHandle item = vlf_add_property(vlf_add_form(base.get(), "Dialog", 1, "Main"), kind::integer, 7, "0x01020304");
    loomstore::CMemoryFile stream(16);
    vlf_write_prop(handle_of(stream), item);
    // A record begins with a count of 1, as if it were a container with a single child, and then
    // has the same tag, sign and body as an item in a file.
    const std::string record = FileBytes().int32(1).child(kind::integer, 7).int32(0x01020304).bytes;
    // The stream counts the zero byte that ends its block.
    EXPECT_EQ(std::string(stream.Data(), stream.Length()), record + '\0');
    // Writing must not take the item out of its form.
    EXPECT_NE(vlf_get_parent_prop(item), nullptr);
}

TEST(SingleItemRecord, ReadsBackAnEqualItemWithoutContainer) {
    OwnedBase base(make_rich_base());
    ItemHandle form = vlf_get_form(base.get(), "Dialog", 3);
    // Covers plain values, the absent string 10 and the containers 51 and 52, whose children must
    // come back with them.
    for (const PropertySign sign : {7, 8, 10, 11, 12, 13, 51, 52, 76}) {
        SCOPED_TRACE(sign);
        ItemHandle item = vlf_get_prop(form, sign);
        loomstore::CMemoryFile stream(4);
        vlf_write_prop(handle_of(stream), item);
        // Reading starts at the current position, so the stream has to go back to the start of the
        // record.
        stream.Seek(0);
        OwnedItem copy = owned(vlf_read_prop(handle_of(stream)));
        ASSERT_TRUE(copy);
        ItemHandle read = handle_of(copy.get());
        // The count at the front of the record must not leave a container behind: the item read
        // stands alone, and the caller owns it.
        EXPECT_EQ(vlf_get_parent_prop(read), nullptr);
        EXPECT_EQ(item_listing(read), item_listing(item));
    }
}

// A file of revision 0 to 2 turns a stored colour 0 into 0x40000000. A record carries no version
// word, so the same 0 in item 76 must stay as it is.
TEST(SingleItemRecord, ColourZeroStaysZero) {
    OwnedBase base(vlf_new_base("P", named_project));
    ItemHandle colour = vlf_add_property(vlf_add_form(base.get(), "Dialog", 1, "Main"), kind::integer, 76, "0");
    loomstore::CMemoryFile stream(16);
    vlf_write_prop(handle_of(stream), colour);
    stream.Seek(0);
    OwnedItem copy = owned(vlf_read_prop(handle_of(stream)));
    ASSERT_TRUE(copy);
    EXPECT_EQ(vlf_get_prop_int(handle_of(copy.get())), 0);
}

TEST(SingleItemRecord, ReadAnchorIsRegisteredOnlyWithACurrentBase) {
    OwnedBase base(vlf_new_base("P", named_project));
    loomstore::CMemoryFile stream(16);
    {
        OwnedItem anchor = owned(vlf_create_property(kind::string, 150, "acts"));
        vlf_write_prop(handle_of(stream), handle_of(anchor.get()));
    }

    for (const bool with_base : {true, false}) {
        SCOPED_TRACE(with_base);
        // Decides whether a base is current while the record is read, which is the moment when an
        // anchor can be registered.
        vlf_set_current_base(with_base ? base.get() : nullptr);
        stream.Seek(0);
        OwnedItem copy = owned(vlf_read_prop(handle_of(stream)));
        ASSERT_TRUE(copy);
        // The search takes no base and looks in the current one, so the base is made current again
        // in both passes. When the read took place without it, the anchor must not be found there.
        vlf_set_current_base(base.get());
        EXPECT_EQ(vlf_find_anchor_by_name("acts"), with_base ? handle_of(copy.get()) : nullptr);
        // Deleting the item must also take it off the base's anchor list; otherwise the list would
        // keep a pointer to a deleted item.
        copy.reset();
        EXPECT_EQ(vlf_get_anchors_count(nullptr), 0);
    }
    // The base is destroyed when the test ends, so it must not stay current for the tests that run
    // after this one.
    vlf_set_current_base(nullptr);
}

}  // namespace
