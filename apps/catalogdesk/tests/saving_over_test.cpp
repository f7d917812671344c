#include "desk_fixture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace user = win32::user;
using ::testing::ElementsAre;

const std::string three_messages = "{X3}<b>@error: \"B %1\"\n{X1}<a>@information: \"A%N\"\n{X2}<c>@warning: \"C\"\n";
// three_messages without X2, as the desk writes it.
const std::string two_saved = "{X1} <a> @information: \"A%N\"\n{X3} <b> @error      : \"B %1\"\n";

class SavingOver : public DeskTest {
protected:
    // The boxes of catalogdesk itself, as shown_boxes gives them, without those of the file dialogs.
    static std::vector<std::string> desk_boxes() {
        std::vector<std::string> shown = shown_boxes();
        std::erase_if(shown, [](const std::string& box) { return !box.starts_with("catalogdesk|"); });
        return shown;
    }
};

// A file another program changed since the desk read it is replaced only when the person says
// so, in a box that names the file; once replaced, it is the desk's again and saves without one.
TEST_F(SavingOver, AFileChangedSinceItWasReadIsReplacedOnlyWhenThePersonSaysSo) {
    const struct {
        const char* answer;
        bool replaced;
    } cases[] = {{"NO", false}, {"YES", true}};
    const std::string changed = three_messages + "{X4}<d>@error: \"D\"\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        seen.clear();
        const std::size_t earlier = user::boxes().size();
        folder.write("p.mtf", three_messages);
        user::pick("#106", "X2");
        user::click("Remove");
        then([&] { folder.write("p.mtf", changed); });
        user::pick_menu("File/Save");
        user::answer_box(c.answer);
        look();
        if (c.replaced) {
            user::pick_menu("File/Save");
        }
        user::pick_menu("File/Exit");
        if (!c.replaced) user::click("No");
        run({"p.mtf"});

        EXPECT_THAT(box_texts(earlier), ElementsAre("The file 'p.mtf' has changed since catalogdesk read it, and saving "
                                                    "the project over it loses those changes.\nSave it anyway?"));
        EXPECT_EQ(seen, (std::vector<std::string>{c.replaced ? "catalogc - p.mtf" : "catalogc - p.mtf *"}));
        EXPECT_EQ(folder.read("p.mtf"), c.replaced ? two_saved : changed);
    }
}

// After a load that stopped at an error, the project holds the messages before it only: a save
// over that file, however it is named, asks first and names how many messages would go; a save
// to another file does not.
TEST_F(SavingOver, AProjectLoadedUpToAnErrorReplacesItsFileOnlyWhenThePersonSaysSo) {
    const std::string bad = "{X1}<a>@error:\"A\"\n{X2}<b>@bogus:\"B\"\n{X3}<c>@error:\"C\"\n\n{X4}<d>@error:\"D\"\n"
                            "  {X5}<e>@error:\"E\"\n";
    folder.write("bad.mtf", bad);
    user::click("OK");
    user::click("OK");
    // The file dialog asks first whether to replace the file at all.
    user::pick_menu("File/Save As...");
    user::choose_file(folder.path("bad.mtf"));
    user::answer_box("YES");
    user::answer_box("NO");
    then([&] { EXPECT_EQ(folder.read("bad.mtf"), bad); });
    user::pick_menu("File/Save As...");
    user::choose_file(folder.path("other.mtf"));
    user::pick_menu("File/Save As...");
    user::choose_file(folder.path("sub/../bad.mtf"));
    user::answer_box("YES");
    user::answer_box("YES");
    user::pick_menu("File/Save");
    user::pick_menu("File/Exit");
    std::filesystem::create_directory(folder.path("sub"));
    run({"bad.mtf"});

    const std::string question = "catalogdesk|0x12024|Saving the project over the file '" + folder.path("bad.mtf") +
                                 "' loses 4 messages that the file holds after the error that stopped its loading.\n"
                                 "Save it anyway?";
    EXPECT_THAT(desk_boxes(), ElementsAre(question, question));
    EXPECT_EQ(folder.read("bad.mtf"), "{X1} <a> @error: \"A\"\n");
    EXPECT_EQ(folder.read("other.mtf"), "{X1} <a> @error: \"A\"\n");
}

}  // namespace
