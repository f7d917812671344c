#include "scripted_person.h"
#include "sqlite_session.h"

namespace {

using PromptOnSqlite = SqliteSession;

TEST_F(PromptOnSqlite, AStringFromThePersonConnectsAfterTheDataSourcesWereShown) {
    std::vector<std::string> failures;
    start_scripted_person(failures);
    person_answers("DSN=t;");
    DATABASE other;
    other.prompt_connect();
    EXPECT_TRUE(other.is_connected());
    EXPECT_EQ(other.name(), "t");
    const std::vector<PromptShown> shown = prompts_shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "Select Data Source");
    EXPECT_EQ(shown[0].text, "t");
    EXPECT_TRUE(shown[0].answered);
    EXPECT_TRUE(failures.empty());
}

TEST_F(PromptOnSqlite, CancelOrNoAnswerLeavesTheDatabaseUnconnected) {
    struct Case {
        const char* name;
        bool cancel_step;
        bool script_fails;
    };
    for (const Case& c : {Case{"cancel", true, false}, Case{"script ends", false, true}}) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> failures;
        start_scripted_person(failures);
        if (c.cancel_step) person_answers(std::nullopt);
        DATABASE other;
        other.prompt_connect();
        EXPECT_FALSE(other.is_connected());
        EXPECT_EQ(failures.empty(), !c.script_fails);
    }
}

}  // namespace
