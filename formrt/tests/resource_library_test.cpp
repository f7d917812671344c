/*
 * Checks how CResourceLibrary registers, finds and removes form bases, which bases it takes on by
 * itself when it is made, and which one answers a form lookup. Each test writes small bases into
 * its own folder, makes a library as if the program lay in that folder, and compares the entries
 * and the boxes shown. A test that expects a box queues its answer before the call that shows it.
 */
#include "testing/scripted_user.h"

#include "loomrun/interface/CResourceLibrary.h"
#include "testing/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

class ResourceLibrary : public ScriptedUser {
protected:
    // A base holding form 1 of ORDER, written to the folder.
    std::string write_base(const std::string& name) const {
        const FormBaseHandle base = vlf_new_base("orders", 0);
        vlf_add_form(base, "ORDER", 1, nullptr);
        const std::string path = folder.path(name);
        EXPECT_EQ(vlf_saveas_base(base, path.c_str()), 1);
        vlf_close_base(base);
        return path;
    }

    // A library as the program in the folder would make it with these arguments.
    CResourceLibrary make(std::vector<std::string> arguments = {"prog"}) const {
        return CResourceLibrary(arguments, folder.path("prog"));
    }

    static std::vector<std::u16string> names(const CResourceLibrary& library) {
        std::vector<std::u16string> listed;
        for (int index = 0; index < library.count(); ++index) listed.emplace_back(library.entry(index)->name());
        return listed;
    }

    // The texts of the boxes shown so far, each cut before the question the assertion box asks.
    static std::vector<std::string> box_texts() {
        std::vector<std::string> texts;
        // Only the part from the blank line on is cut, so a space in front of it stays. That is
        // why some expected texts end in a space.
        for (const auto& box : win32::user::boxes()) texts.push_back(box.text.substr(0, box.text.find("\n\n(File")));
        return texts;
    }

    TempFolder folder;
};

TEST_F(ResourceLibrary, NamesMatchInAnyCapitals) {
    const std::string path = write_base("Orders.vlf");
    std::string shouted = path;
    // "Orders.vlf" has 10 characters, so just the file name at the end is replaced and the
    // folder's part of the path keeps its capitals.
    shouted.replace(shouted.size() - 10, 10, "ORDERS.VLF");
    std::string mixed = path;
    mixed.replace(mixed.size() - 10, 10, "oRdErS.vLf");
    CResourceLibrary library = make();

    library.Add(path.c_str(), false);
    library.Add(shouted.c_str(), false);
    ASSERT_EQ(library.count(), 1);
    EXPECT_EQ(library.Find(mixed.c_str()), library.entry(0));
    library.Remove(mixed.c_str());
    EXPECT_TRUE(library.IsEmpty());
    EXPECT_THAT(box_texts(), IsEmpty());
}

TEST_F(ResourceLibrary, FirstRegistrationKeepsItsFlags) {
    const std::string path = write_base("orders.vlf");
    CResourceLibrary library = make();
    // The flag true makes the entry a default one that cannot be removed. The second Add, with
    // false, finds the entry already there and must not turn it into a removable one.
    library.Add(path.c_str(), true);
    library.Add(path.c_str(), false);
    ASSERT_EQ(library.count(), 1);
    EXPECT_FALSE(library.entry(0)->removable());

    win32::user::answer_box("NO");
    library.Remove(path.c_str());
    EXPECT_EQ(library.count(), 1);
    EXPECT_THAT(box_texts(), ElementsAre("You cannot remove default resource file! "));
}

// The last option with a name decides, whether written "-=" or "/=". An option with an empty name
// does not displace an earlier one, so "-=first.vlf", "-=", "/=" still gives FIRST.VLF. The first
// argument is skipped as the program's own name, and a bare file name is no option, so the last
// case gives no entry.
TEST_F(ResourceLibrary, LastBaseOptionOfTheCommandLineIsTheDefaultBase) {
    write_base("first.vlf");
    write_base("second.vlf");
    const struct {
        std::vector<std::string> arguments;
        std::vector<std::u16string> entries;
    } cases[] = {
        {{"prog"}, {}},
        {{"prog", "-=first.vlf", "/=second.vlf"}, {u"SECOND.VLF"}},
        {{"prog", "-=first.vlf", "-=", "/="}, {u"FIRST.VLF"}},
        {{"-=second.vlf", "first.vlf"}, {}},
    };
    for (const auto& each : cases) {
        CResourceLibrary library = make(each.arguments);
        EXPECT_EQ(names(library), each.entries) << each.arguments.back();
    }
    EXPECT_THAT(box_texts(), IsEmpty());
}

TEST_F(ResourceLibrary, LaterRegisteredBaseGivesTheForm) {
    const std::string earlier = write_base("earlier.vlf");
    const std::string later = write_base("later.vlf");
    CResourceLibrary library = make();
    library.Add(earlier.c_str(), false);
    library.Add(later.c_str(), false);

    const ItemHandle form = library.Lookup("ORDER", 1);
    ASSERT_NE(form, nullptr);
    // Both bases hold form 1 of ORDER, so the handle is compared with the one from entry 1, the
    // base added last, to tell which of them answered.
    EXPECT_EQ(form, vlf_get_form(library.entry(1)->base(), "ORDER", 1));
    EXPECT_EQ(library.Lookup("ORDER", 2), nullptr);
    EXPECT_EQ(library.Lookup("CUSTOMER", 1), nullptr);
}

TEST_F(ResourceLibrary, DefaultBaseBesideTheProgramStays) {
    write_base("VL.VLF");
    CResourceLibrary library = make();
    ASSERT_THAT(names(library), ElementsAre(u"VL.VLF"));

    win32::user::answer_box("NO");
    library.Remove("vl.vlf");
    EXPECT_EQ(library.count(), 1);
    EXPECT_THAT(box_texts(), ElementsAre("You cannot remove default resource file! "));
}

TEST_F(ResourceLibrary, BaseBesideTheProgramKeepsItsRegisteredName) {
    write_base("beside.vlf");
    CResourceLibrary library = make();
    win32::user::answer_box("NO");
    // The name has no folder and is looked for beside the program. This first Add fails and must
    // leave no entry behind, which the count of 1 after the second Add confirms.
    library.Add("Beside.vlf", false);
    EXPECT_THAT(box_texts(), ElementsAre("Cannot find resource file\n \"Beside.vlf\""))
        << "the file's own capitals count when it is looked for";

    library.Add("beside.vlf", false);
    ASSERT_EQ(library.count(), 1);
    EXPECT_EQ(std::u16string(library.entry(0)->name()), u"BESIDE.VLF");
    EXPECT_TRUE(library.entry(0)->removable());
    EXPECT_NE(library.Lookup("ORDER", 1), nullptr);
}

TEST_F(ResourceLibrary, BadNamesShowBoxesAndChangeNothing) {
    folder.write("broken.vlf", "not a form base");
    const std::string broken = folder.path("broken.vlf");
    const std::string missing = folder.path("missing.vlf");
    CResourceLibrary library = make();
    // Six calls follow but only five boxes: the first Add passes true, and a default base that is
    // missing is skipped without a box.
    for (int box = 0; box < 5; ++box) win32::user::answer_box("NO");

    library.Add(missing.c_str(), true);
    library.Add(missing.c_str(), false);
    library.Add(broken.c_str(), false);
    library.Add(nullptr, false);
    library.Remove("x.vlf");
    library.Remove(nullptr);

    EXPECT_TRUE(library.IsEmpty());
    EXPECT_THAT(box_texts(), ElementsAre("Cannot find resource file\n \"" + missing + "\"",
                                         "Error reading resource file\n \"" + broken + "\"",
                                         "Empty resource file name. ",
                                         "Remove unknown resource file\n \"x.vlf\"",
                                         "Empty resource file name. "));
}

}  // namespace
