#include "sqlite_session.h"

#include "odbc/data_source_prompt.h"

namespace {

// A person who answers with a scripted string, or cancels, and remembers what was shown.
class ScriptedPerson final : public DataSourcePrompt {
public:
    explicit ScriptedPerson(std::optional<std::string> answer) : answer_(std::move(answer)) {}
    std::optional<std::string> choose(const std::vector<std::string>& data_sources) override {
        shown = data_sources;
        return answer_;
    }
    std::vector<std::string> shown;

private:
    std::optional<std::string> answer_;
};

using PromptOnSqlite = SqliteSession;

TEST_F(PromptOnSqlite, AStringFromThePersonConnects) {
    DATABASE other;
    ScriptedPerson person("DSN=t;");
    other.prompt_connect(person);
    EXPECT_TRUE(other.is_connected());
    EXPECT_EQ(other.name(), "t");
    EXPECT_EQ(person.shown, std::vector<std::string>{"t"});
}

TEST_F(PromptOnSqlite, CancelLeavesTheDatabaseUnconnected) {
    DATABASE other;
    ScriptedPerson person(std::nullopt);
    other.prompt_connect(person);
    EXPECT_FALSE(other.is_connected());
}

}  // namespace
