#include "repository_folder.h"

#include "qnapi/block_format.h"
#include "qnapi/commands.h"
#include "qnapi/dispatch_call.h"
#include "qnapi/qnapi_context.h"
#include "qnapi/qnapi_dll_transport.h"
#include "qnapi/status.h"
#include "testing/tree_paths.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Commands sent through the library's entry, as a program sends them.
class QnhostService : public ::testing::Test {
protected:
    template <class Command>
    std::int32_t send(Command& command) {
        return command.execute(client.disp(), client.err_srv());
    }

    template <class Command>
    std::int32_t send_named(const std::string& cluster) {
        Command command;
        command.cluster = cluster;
        return send(command);
    }

    static std::shared_ptr<QNAPI_CLASS_DSC> cls(const std::string& name) {
        return std::make_shared<QNAPI_CLASS_DSC>(name, std::nullopt, 0);
    }

    static std::shared_ptr<QNAPI_TYPE_DSC> type(const std::string& name) {
        return std::make_shared<QNAPI_TYPE_DSC>(name, 0);
    }

    // Standard error of the calls that `run` makes.
    static std::string errors_of(const std::function<void()>& run) {
        testing::internal::CaptureStderr();
        run();
        return testing::internal::GetCapturedStderr();
    }

    RepositoryFolder repository;
    QnapiContext client{std::make_unique<QNAPI_DLL_TRANSPORT>()};
};

TEST_F(QnhostService, RefusesWhatIsNotAWholeCommand) {
    repository.write("misc.qnr", "cluster misc\nclass HELPER\n");
    CMD_QNAPI_LOAD_PROJECT void_cluster;
    CMD_QNAPI_LOAD_CLASS void_class;
    CMD_QNAPI_LOAD_FEATURE featureless_class;
    featureless_class.ftr = std::make_shared<QNAPI_FEATURE_DSC>("f", nullptr);
    CMD_TYPE_IS_CONFORM void_type;
    void_type.other_type = type("HELPER");
    const QNAPI_CLUSTER_DSC descriptor("misc", std::nullopt, 4);
    std::vector<std::byte> broken = qnapi::write_block(void_class);
    broken.back() = std::byte{9};
    const struct {
        const char* what;
        std::vector<std::byte> block;
        bool logged_as_malformed;
    } cases[] = {
        {"a project without name", qnapi::write_block(void_cluster), false},
        {"a class without descriptor", qnapi::write_block(void_class), false},
        {"a feature without class", qnapi::write_block(featureless_class), false},
        {"a conformance without type", qnapi::write_block(void_type), false},
        {"a descriptor", qnapi::write_block(descriptor), true},
        {"a broken block", broken, true},
        {"no block", std::vector<std::byte>(16, std::byte{0}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        void* reply = &repository;
        EXPECT_EQ(qnapi_dispatch_call(c.block.data(), &reply), qnapi::status_invalid_request);
        EXPECT_EQ(reply, nullptr);
        EXPECT_EQ(repository.log().back().ends_with("(malformed request)"), c.logged_as_malformed);
    }
    EXPECT_EQ(qnapi_dispatch_call(nullptr, nullptr), qnapi::status_invalid_request);
}

TEST_F(QnhostService, KeepsEachAnswerUntilTheNextCallEvenWhenItIsThatCallsRequest) {
    repository.write("a.qnr", "project demo\nclass APPLICATION\n");
    CMD_QNAPI_LOAD_PROJECT load;
    load.cluster = "demo";
    const auto request = qnapi::write_block(load);
    void* answer = nullptr;
    ASSERT_EQ(qnapi_dispatch_call(request.data(), &answer), 0);
    ASSERT_NE(answer, nullptr);
    void* again = nullptr;
    ASSERT_EQ(qnapi_dispatch_call(answer, &again), 0);
    const auto reply = std::dynamic_pointer_cast<CMD_QNAPI_LOAD_PROJECT>(qnapi::read_block(qnapi::block_extent(again)));
    ASSERT_TRUE(reply && reply->ret);
    EXPECT_EQ(reply->ret->classes->items.at(0)->name, "APPLICATION");
}

TEST_F(QnhostService, KeepsOneProjectOrLibraryOpen) {
    repository.write("a.qnr", "project demo\n");
    repository.write("b.qnr", "library base\n");
    repository.write("c.qnr", "cluster misc\n");
    const struct {
        const char* what;
        std::function<std::int32_t()> send;
        std::int32_t status;
    } steps[] = {
        {"close with nothing open", [&] { CMD_QNAPI_CLOSE_PROJECT c; return send(c); }, 0},
        {"load the project", [&] { return send_named<CMD_QNAPI_LOAD_PROJECT>("demo"); }, 0},
        {"load it again", [&] { return send_named<CMD_QNAPI_LOAD_PROJECT>("demo"); }, 0},
        {"load a library meanwhile", [&] { return send_named<CMD_QNAPI_LOAD_LIBRARY>("base"); }, qnapi::status_failed},
        {"close the project", [&] { CMD_QNAPI_CLOSE_PROJECT c; return send(c); }, 0},
        {"load the library", [&] { return send_named<CMD_QNAPI_LOAD_LIBRARY>("base"); }, 0},
        {"load the project meanwhile", [&] { return send_named<CMD_QNAPI_LOAD_PROJECT>("demo"); }, qnapi::status_failed},
        {"close the library", [&] { CMD_QNAPI_CLOSE_PROJECT c; return send(c); }, 0},
        {"close again", [&] { CMD_QNAPI_CLOSE_PROJECT c; return send(c); }, 0},
        {"load a library as a project", [&] { return send_named<CMD_QNAPI_LOAD_PROJECT>("base"); }, qnapi::status_failed},
        {"load a cluster as a library", [&] { return send_named<CMD_QNAPI_LOAD_LIBRARY>("misc"); }, qnapi::status_failed},
        {"load a project in another case", [&] { return send_named<CMD_QNAPI_LOAD_PROJECT>("Demo"); }, qnapi::status_failed},
        {"load a cluster", [&] { return send_named<CMD_QNAPI_LOAD_CLUSTER>("misc"); }, 0},
        {"close a cluster", [&] { return send_named<CMD_QNAPI_CLOSE_CLUSTER>("misc"); }, 0},
        {"close an unknown cluster", [&] { return send_named<CMD_QNAPI_CLOSE_CLUSTER>("nope"); }, qnapi::status_failed},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(step.send(), step.status);
    }
}

TEST_F(QnhostService, AnswersFromTheSampleRepository) {
    repository.set("QNHOST_REPOSITORY", qn::testing::source_path(SAMPLE_REPOSITORY).c_str());
    CMD_TYPE_IS_CONFORM integer_to_comparable;
    integer_to_comparable.type = type("COMPARABLE");
    integer_to_comparable.other_type = type("expanded INTEGER");
    CMD_TYPE_IS_CONFORM any_to_integer;
    any_to_integer.type = type("INTEGER");
    any_to_integer.other_type = type("ANY");
    CMD_TYPE_IS_CONFORM list_to_itself;
    list_to_itself.type = type("LIST [INTEGER]");
    list_to_itself.other_type = cls("LIST [G]");
    EXPECT_EQ(send(integer_to_comparable), 0);
    EXPECT_TRUE(integer_to_comparable.ret);
    EXPECT_EQ(send(any_to_integer), 0);
    EXPECT_FALSE(any_to_integer.ret);
    EXPECT_EQ(send(list_to_itself), 0);
    EXPECT_TRUE(list_to_itself.ret);

    const auto list = std::make_shared<QNAPI_CLASS_DSC>("LIST [G]", "base", 4);
    const struct {
        std::string type;
        std::shared_ptr<QNAPI_CLASS_DSC> context;
        Text ret;
    } types[] = {
        {"G", list, "ANY"},
        {"LIST [INTEGER]", list, "LIST [G]"},
        {"COUNTER", nullptr, "COUNTER"},
        {"G", nullptr, std::nullopt},
        {"NOPE", list, std::nullopt},
    };
    for (const auto& c : types) {
        SCOPED_TRACE(c.type);
        CMD_TYPE_TO_CLASS_TYPE command;
        command.type = type(c.type);
        command.cur_cls = c.context;
        EXPECT_EQ(send(command), c.ret ? 0 : qnapi::status_failed);
        EXPECT_EQ(command.ret ? command.ret->name : std::nullopt, c.ret);
    }

    CMD_GET_CLASS_FLAT_FORM flat;
    flat.cls = cls("ANY");
    EXPECT_EQ(send(flat), 0);
    EXPECT_EQ(flat.ret->items.size(), 5u);
    EXPECT_EQ(flat.ret->items[1], "feature");
    CMD_GET_CLASS_PROGID progid;
    progid.cls = std::make_shared<QNAPI_CLASS_DSC>("COUNTER", "demo", 0);
    EXPECT_EQ(send(progid), 0);
    EXPECT_EQ(progid.ret, "Demo.Counter");
    CMD_GET_CLASS_CLSID no_clsid;
    no_clsid.cls = cls("ANY");
    EXPECT_EQ(send(no_clsid), 0);
    EXPECT_FALSE(no_clsid.ret);
    CMD_GET_CLASS_IID elsewhere;
    elsewhere.cls = std::make_shared<QNAPI_CLASS_DSC>("COUNTER", "base", 0);
    EXPECT_EQ(send(elsewhere), qnapi::status_failed);
    CMD_QNAPI_LOAD_FEATURE inherited;
    inherited.ftr = std::make_shared<QNAPI_FEATURE_DSC>("out", cls("INTEGER"));
    EXPECT_EQ(send(inherited), 0);
    EXPECT_EQ(inherited.ret->type->name, "STRING");
    CMD_GET_FEATURE_SHORT short_form;
    short_form.ftr = std::make_shared<QNAPI_FEATURE_DSC>("increment", cls("COUNTER"));
    EXPECT_EQ(send(short_form), 0);
    EXPECT_EQ(short_form.ret->items, (std::vector<Text>{"increment", "\t\t-- Add one to `value'."}));
}

TEST_F(QnhostService, LogsEveryCommandAndFailsTheOneNamed) {
    repository.write("misc.qnr", "cluster misc\nclass HELPER\nfeature f\n");
    repository.set("qnhost_fail", "CMD_QNAPI_LOAD_CLUSTER");
    EXPECT_EQ(send_named<CMD_QNAPI_LOAD_CLUSTER>("misc"), qnapi::status_failed);
    EXPECT_EQ(send_named<CMD_QNAPI_CLOSE_CLUSTER>("misc"), 0);
    CMD_QNAPI_LOAD_REPOSITORY clusters;
    EXPECT_EQ(send(clusters), 0);
    CMD_QNAPI_LOAD_FEATURE feature;
    feature.ftr = std::make_shared<QNAPI_FEATURE_DSC>("f", cls("HELPER [G]"));
    EXPECT_EQ(send(feature), 0);
    EXPECT_EQ(repository.log(), (Lines{
                                    "qnhost_service_tests CMD_QNAPI_LOAD_CLUSTER misc",
                                    "qnhost_service_tests CMD_QNAPI_CLOSE_CLUSTER misc",
                                    "qnhost_service_tests CMD_QNAPI_LOAD_REPOSITORY",
                                    "qnhost_service_tests CMD_QNAPI_LOAD_FEATURE f",
                                }));
}

TEST_F(QnhostService, AnEmptyFolderIsAnEmptyRepository) {
    CMD_QNAPI_LOAD_REPOSITORY clusters;
    EXPECT_EQ(errors_of([&] { EXPECT_EQ(send(clusters), 0); }), "");
    ASSERT_TRUE(clusters.ret);
    EXPECT_EQ(clusters.ret->count(), 0u);
    EXPECT_EQ(send_named<CMD_QNAPI_LOAD_PROJECT>("demo"), qnapi::status_failed);
}

TEST_F(QnhostService, ARepositoryThatCannotBeReadFailsEveryCommandAndSaysSoOnce) {
    const std::string missing = repository.path() + "/missing";
    const std::string bad_file = repository.path() + "/bad.qnr";
    repository.write("bad.qnr", "project demo\nclass APPLICATION\nflavour sweet\n");
    const struct {
        const char* what;
        std::string folder;
        std::string errors;
    } cases[] = {
        {"a missing folder", missing, "qnhost: " + missing + ": no such folder\n"},
        {"a bad file", repository.path(), "qnhost: " + bad_file + ":3: unknown or misplaced line \"flavour\"\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        repository.set("QNHOST_REPOSITORY", c.folder.c_str());
        const std::string errors = errors_of([&] {
            CMD_QNAPI_LOAD_REPOSITORY clusters;
            EXPECT_EQ(send(clusters), qnapi::status_failed);
            EXPECT_FALSE(clusters.ret);
            CMD_QNAPI_CLOSE_PROJECT close;
            EXPECT_EQ(send(close), qnapi::status_failed);
        });
        EXPECT_EQ(errors, c.errors);
    }
}

}  // namespace
