/*
 * Checks connections made through a prompt that a scripted person answers, and connections given a
 * window handle. For a prompt the person is started first and given its answers, prompt_connect
 * then runs, and the prompts shown and the failures collected are read last. The window test calls
 * driver_connect directly and compares the failure texts.
 */
#include "failure_text.h"
#include "scripted_person.h"
#include "sqlite_session.h"

namespace {

using PromptOnSqlite = SqliteSession;

TEST_F(PromptOnSqlite, AStringFromThePersonConnectsAfterTheDataSourcesWereShown) {
    std::vector<std::string> failures;
    // The script reports its failures into this vector while the prompt runs, so the vector has to
    // outlive prompt_connect.
    start_scripted_person(failures);
    person_answers("DSN=t;");
    DATABASE other;
    other.prompt_connect();
    EXPECT_TRUE(other.is_connected());
    EXPECT_EQ(other.name(), "t");
    const std::vector<PromptShown> shown = prompts_shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "Select Data Source");
    // The text lists the data sources on offer, here only t, which the answer DSN=t; then chooses.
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
        // A null answer is a cancel, which is a step of the script. With no step at all the script
        // runs out at the prompt, and that counts as its failure. In both cases prompt_connect
        // returns normally, without a connection.
        if (c.cancel_step) person_answers(std::nullopt);
        DATABASE other;
        other.prompt_connect();
        EXPECT_FALSE(other.is_connected());
        EXPECT_EQ(failures.empty(), !c.script_fails);
    }
}

}  // namespace

// The window a program names, and the desktop window that stands for none, are the window
// layer's: the driver manager, which would read them as its own prompt structure, gets none, so
// it refuses to prompt and completes a connection from its text alone.
TEST_F(PromptOnSqlite, AWindowOfTheLayerNeverReachesTheDriverManager) {
    // With a null owner the cases with a window would be the same as those without one.
    const SQLHWND owner = new_window();
    ASSERT_NE(owner, nullptr);
    const std::string refused =
        "(6) DATABASE.driver_connect: 'sql_driver_connect'  [TARN] ODBC ERROR: S1092\n"
        "[unixODBC][Driver Manager]Invalid attribute/option identifier\n";
    // This text is complete in itself, so the completion modes have nothing left to ask for.
    const std::optional<std::string> text = sandbox().driver_string("x.db");
    const struct {
        const char* label;
        SQLHWND window;
        std::optional<std::string> text;
        SQLUSMALLINT completion;
        std::string failure;  // empty: it connects
    } cases[] = {{"no window, no prompt", nullptr, text, SQL_DRIVER_NOPROMPT, ""},
                 {"no window, completion", nullptr, text, SQL_DRIVER_COMPLETE, ""},
                 {"a window, completion", owner, text, SQL_DRIVER_COMPLETE, ""},
                 {"a window, required completion", owner, text, SQL_DRIVER_COMPLETE_REQUIRED, ""},
                 {"no window, prompt", nullptr, text, SQL_DRIVER_PROMPT, refused},
                 {"a window, prompt", owner, text, SQL_DRIVER_PROMPT, refused},
                 {"no window, prompt without a text", nullptr, std::nullopt, SQL_DRIVER_PROMPT, refused},
                 {"a window, prompt without a text", owner, std::nullopt, SQL_DRIVER_PROMPT, refused}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        DATABASE other;
        // An empty text stands for no failure, so one comparison covers the cases that connect and
        // those that are refused.
        EXPECT_EQ(failure_of([&] { other.driver_connect(c.window, c.text, c.completion); }), c.failure);
        EXPECT_EQ(other.is_connected(), c.failure.empty());
    }
    destroy_window(owner);
}
