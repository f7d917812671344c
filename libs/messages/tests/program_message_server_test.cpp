#include "messages/program_message_server.h"

#include "testing/temp_folder.h"
#include "test_codes.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

namespace {

// The test program's table as a program's generated MESSAGE_CODE holds it.
class MESSAGE_CODE : public TestCodes {
public:
    MESSAGE_CODE() : TestCodes(tst_codes()) {}
};

// Runs in an empty current folder, with an empty registry and a program folder of its own.
class MessageServer : public testing::Test {
protected:
    MessageServer() : old_folder(std::filesystem::current_path()) {
        for (const char* name : {"work", "hives", "qd", "program"}) std::filesystem::create_directory(folder.path(name));
        ::setenv("WIN32_REGISTRY_DIR", folder.path("hives").c_str(), 1);
        std::filesystem::current_path(folder.path("work"));
    }
    ~MessageServer() override {
        std::filesystem::current_path(old_folder);
        ::unsetenv("WIN32_REGISTRY_DIR");
    }

    QN_FILE_FINDER finder(const char* const* environment) const {
        return QN_FILE_FINDER(QN_ENVIRONMENT(environment), folder.path("program") + "/tool");
    }

    TempFolder folder;
    std::ostringstream screen;
    const std::filesystem::path old_folder;
};

TEST_F(MessageServer, FindsTheMessageFileAlongTheSettings) {
    std::filesystem::rename(write_tst_file(folder), folder.path("qd/t.qnm"));
    const std::string data = "QN_Data=" + folder.path("qd");
    const char* environment[] = {data.c_str(), nullptr};
    ProgramMessageServer<MESSAGE_CODE> server("t.qnm", {}, finder(environment), screen);
    EXPECT_EQ(server.message_file_name(), "t.qnm");
    EXPECT_EQ(server.pm().handler().file_name(), folder.path("qd") + "/t.qnm");
    EXPECT_EQ(server.pm().messages_count(), 0);
    server.pm().info(3, {});
    EXPECT_EQ(screen.str(), "Done.\n");
    EXPECT_EQ(&server.pm().po(), &server.po());
}

TEST_F(MessageServer, OpensTheBareNameWhenNothingIsSet) {
    const char* environment[] = {nullptr};
    ProgramMessageServer<MESSAGE_CODE> server("t.qnm", {}, finder(environment), screen);
    EXPECT_EQ(server.pm().handler().file_name(), "t.qnm");
    ASSERT_EQ(server.pm().messages_count(), 1);
    EXPECT_EQ(server.pm().messages()[0]->out(), "Cannot read message file \"t.qnm\".");
}

TEST_F(MessageServer, FirstOutputIsCreatedOnFirstUse) {
    const char* environment[] = {nullptr};
    ProgramMessageServer<MESSAGE_CODE> server("t.qnm", {"first.out", 'f'}, finder(environment), screen);
    EXPECT_FALSE(std::filesystem::exists(folder.path("work/first.out")));
    server.pm().display(std::nullopt, std::nullopt);
    EXPECT_EQ(server.po().target(), 'f');
    server.po().close();
    EXPECT_EQ(folder.read("work/first.out"), "Cannot read message file \"t.qnm\".\n");
    EXPECT_EQ(screen.str(), "");
}

}  // namespace
