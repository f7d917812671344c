#include "project_fixture.h"

#include <string>
#include <vector>

namespace {

using ProjectEditing = ProjectTest;
using Held = std::vector<std::string>;

TEST_F(ProjectEditing, RemovesAMessageWithItsCode) {
    folder.write("p.mtf", "{X1}<a>@error:\"A\"\n{X2}<b>@warning:\"B\"\n{X3}<c>@error:\"C\"\n");
    mb.load("p.mtf");

    EXPECT_TRUE(mb.remove_message("b"));
    EXPECT_EQ(held(), (Held{"a|X1|error|A", "c|X3|error|C"}));
    EXPECT_EQ(mb.message_codes(), (Held{"X1", "X3"}));

    MESSAGE_DSC again;
    again.set_name("d");
    again.set_code("X2");
    again.set_type(mb.find_type("error"));
    EXPECT_TRUE(mb.add_message(again)) << "the code is free again";
    EXPECT_EQ(pm.reports, Held{});
}

TEST_F(ProjectEditing, RemovingAnUnknownNameChangesNothing) {
    folder.write("p.mtf", "{X1}<a>@error:\"A\"\n");
    mb.load("p.mtf");
    for (const char* name : {"", "b", "A", "a "}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(mb.remove_message(name));
    }
    EXPECT_EQ(held(), (Held{"a|X1|error|A"}));
    EXPECT_EQ(mb.message_codes(), Held{"X1"});
}

TEST_F(ProjectEditing, ChangesTypeAndTextAsTypedAndSavesThem) {
    folder.write("p.mtf", "{X1}<a>@error:\"A\"\n{X2}<b>@warning:\"B\"\n");
    mb.load("p.mtf");

    EXPECT_TRUE(mb.change_message("b", mb.find_type("information"), "50%%N done"));
    EXPECT_EQ(held(), (Held{"a|X1|error|A", "b|X2|information|50%%N done"}));
    mb.save("p.mtf");
    EXPECT_EQ(folder.read("p.mtf"), "{X1} <a> @error      : \"A\"\n"
                                    "{X2} <b> @information: \"50%%%%N done\"\n");
}

TEST_F(ProjectEditing, RefusesAnUnknownMessageOrAForeignType) {
    folder.write("p.mtf", "{X1}<a>@error:\"A\"\n");
    mb.load("p.mtf");
    MESSAGE_TYPE_DSC foreign;
    foreign.set_name("error");

    EXPECT_FALSE(mb.change_message("z", mb.find_type("warning"), "Z"));
    EXPECT_FALSE(mb.change_message("a", nullptr, "Z"));
    EXPECT_FALSE(mb.change_message("a", &foreign, "Z")) << "a type of the same name that the builder does not hold";
    EXPECT_EQ(held(), (Held{"a|X1|error|A"}));
}

}  // namespace
