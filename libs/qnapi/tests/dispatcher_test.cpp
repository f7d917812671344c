/*
 * Checks the way of a command from QNAPI_SERVER through the dispatcher to a service and back.
 * FakeTransport stands in for the service: a test sets its `status` and `reply`, makes a call, and
 * then looks at the result, at the error state in `err_srv()` and at `request`. That request is
 * parsed again from the bytes that were sent, so it shows what crossed over and not the caller's
 * own objects. `status` and `reply` stay in force until a test changes them.
 */
#include "block_bytes.h"
#include "fake_transport.h"
#include "sample_objects.h"

#include "qnapi/commands.h"
#include "qnapi/qnapi_context.h"
#include "qnapi/qnapi_server.h"
#include "qnapi/status.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

// Succeeds without being zero, so a test can tell a status that is passed on unchanged from one
// that is reduced to 0.
constexpr std::int32_t s_false = 1;

// Commands over a fake service.
class Dispatch : public ::testing::Test {
protected:
    Dispatch() {
        auto owned = std::make_unique<FakeTransport>();
        // The pointer has to be taken before the move on the next line, which leaves `owned` null.
        service = owned.get();
        context = std::make_unique<QnapiContext>(std::move(owned));
        server = std::make_unique<QNAPI_SERVER>(*context);
    }

    // The answer of the service to a project load.
    static std::vector<std::byte> project_reply(const std::string& name) {
        CMD_QNAPI_LOAD_PROJECT answer;
        // The cluster comes from the same name as the path, so a test that sent another name can
        // see whether the reply's arguments arrived too.
        answer.cluster = name;
        answer.ret = std::make_shared<QNAPI_PROJECT_DSC>();
        answer.ret->executable_path = "/projects/" + name;
        return qnapi::write_block(answer);
    }

    // Not owned: the context holds the transport, so this pointer is good as long as `context`
    // lives.
    FakeTransport* service = nullptr;
    std::unique_ptr<QnapiContext> context;
    // Built on a reference to the context and declared after it, so it is destroyed first.
    std::unique_ptr<QNAPI_SERVER> server;
};

TEST_F(Dispatch, CommandsWithoutResultPassNoReplyCell) {
    const struct {
        std::int32_t status;
        bool closed;
    } cases[] = {{0, true}, {s_false, true}, {qnapi::status_failed, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        service->status = c.status;
        // A reply is at hand in each case, yet with a null cell FakeTransport has nowhere to put
        // it. The status alone then decides the boolean result: 0 and 1 give true, a failure gives
        // false.
        service->reply = project_reply("demo");
        EXPECT_EQ(server->qnapi_close_project(), c.closed);
        EXPECT_FALSE(service->reply_cell_given);
        EXPECT_EQ(server->err_srv().last_status(), c.status);
        EXPECT_EQ(server->err_srv().was_error(), !c.closed);
        EXPECT_EQ(server->qnapi_close_cluster("misc"), c.closed);
        EXPECT_FALSE(service->reply_cell_given);
    }
}

TEST_F(Dispatch, SuccessWithoutReplyKeepsTheStatusAndLeavesRetVoid) {
    // `reply` stays empty, so the service is given a cell and leaves it as it was. The command
    // must read that as a missing result, not as an error.
    service->status = s_false;
    CMD_QNAPI_LOAD_PROJECT command;
    command.cluster = "demo";
    EXPECT_EQ(command.execute(server->disp(), server->err_srv()), s_false);
    EXPECT_TRUE(service->reply_cell_given);
    EXPECT_FALSE(command.ret);
    EXPECT_FALSE(server->err_srv().was_error());
    // A null result alone does not mean failure: here the status succeeded and there was just
    // nothing to read. Callers that need the difference have to ask `err_srv()`.
    EXPECT_FALSE(server->qnapi_load_project("demo"));
}

TEST_F(Dispatch, TakesOnlyAWholeReplyOfTheCommandsOwnClass) {
    QNAPI_PROJECT_DSC not_a_command;
    CMD_QNAPI_LOAD_LIBRARY other_command;
    other_command.ret = std::make_shared<QNAPI_LIBRARY_DSC>();
    // `result` is what `execute` must return. It equals the service's status when the reply fits
    // or the service failed, and becomes `status_unexpected` when the service reports success with
    // a block that cannot be used.
    const struct {
        const char* what;
        std::int32_t status;
        std::vector<std::byte> reply;
        std::int32_t result;
    } cases[] = {
        {"its own class", 0, project_reply("hello"), 0},
        {"its own class with a status that succeeds", s_false, project_reply("hello"), s_false},
        {"a descriptor", 0, qnapi::write_block(not_a_command), qnapi::status_unexpected},
        {"another command", 0, qnapi::write_block(other_command), qnapi::status_unexpected},
        {"an unknown class", 0, BlockBytes().object(1, "CMD_QNAPI_LOAD_PROJECT_2").nothing().nothing().block(),
         qnapi::status_unexpected},
        {"no block", 0, std::vector<std::byte>(16, std::byte{0}), qnapi::status_unexpected},
        {"a failure, whatever the cell holds", qnapi::status_failed, project_reply("hello"), qnapi::status_failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        service->status = c.status;
        service->reply = c.reply;
        CMD_QNAPI_LOAD_PROJECT command;
        // Sent as "demo" while the valid replies say "hello", so the cluster afterwards tells
        // whether the reply was taken over.
        command.cluster = "demo";
        const std::int32_t status = command.execute(server->disp(), server->err_srv());
        EXPECT_EQ(status, c.result);
        EXPECT_EQ(server->err_srv().was_error(), qnapi::failed(c.result));
        // A refused reply must leave the command as it was, with no result and its own argument,
        // and not half filled.
        if (qnapi::failed(c.result)) {
            EXPECT_FALSE(command.ret);
            EXPECT_EQ(command.cluster, "demo");
        } else {
            // The reply's arguments come back with its result.
            ASSERT_TRUE(command.ret);
            EXPECT_EQ(command.ret->executable_path, "/projects/hello");
            EXPECT_EQ(command.cluster, "hello");
        }
    }
}

TEST_F(Dispatch, RefusesEveryTruncationOfAValidReply) {
    const auto whole = project_reply("démo");
    // Stops before the full length, since the whole reply would be accepted.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        // The header is always there to read; its length claims only the bytes that are left.
        std::vector<std::byte> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        // Lengths below 12 are padded with zeros up to the header's size. A length of 5 keeps 5
        // bytes, adds 7 zeros and then gets its length field written over bytes 8 to 11.
        cut.resize(std::max<std::size_t>(length, 12));
        // Writes the length as four bytes, lowest first: 300 would become 0x2C, 0x01, 0, 0.
        for (std::size_t i = 0; i < 4; ++i) cut[8 + i] = std::byte{static_cast<std::uint8_t>(length >> (8 * i))};
        service->reply = cut;
        EXPECT_FALSE(server->qnapi_load_project("demo"));
        // The service itself answered 0, so this status can come only from the refused reply.
        EXPECT_EQ(server->err_srv().last_status(), qnapi::status_unexpected);
    }
}

TEST_F(Dispatch, RoutinesSendTheirArgumentsInPlace) {
    // The descriptors have different names and classes, so two arguments that changed places would
    // show. The results are ignored here, as the service sends no reply.
    const auto integer = std::make_shared<QNAPI_TYPE_DSC>("INTEGER", 0);
    const auto any = std::make_shared<QNAPI_CLASS_DSC>("ANY", "base", 1);
    const auto ftr = std::make_shared<QNAPI_FEATURE_DSC>("out", any);

    server->qnapi_is_conforms(any, integer);
    const auto conform = std::dynamic_pointer_cast<CMD_TYPE_IS_CONFORM>(service->request);
    ASSERT_TRUE(conform);
    EXPECT_EQ(conform->type->name, "ANY");
    // The parameter is a type, but the object sent is a class descriptor, and its own class must
    // survive the crossing.
    EXPECT_EQ(conform->type->block_class_name(), "QNAPI_CLASS_DSC");
    EXPECT_EQ(conform->other_type->name, "INTEGER");

    server->qnapi_to_class_type(integer, any, ftr);
    const auto to_class = std::dynamic_pointer_cast<CMD_TYPE_TO_CLASS_TYPE>(service->request);
    ASSERT_TRUE(to_class);
    EXPECT_EQ(to_class->type->name, "INTEGER");
    EXPECT_EQ(to_class->cur_cls->name, "ANY");
    EXPECT_EQ(to_class->cur_ftr->name, "out");
    // Compares pointers, not contents: one descriptor used in two fields must come back as one
    // shared object, not as two equal copies.
    EXPECT_EQ(to_class->cur_ftr->class_dsc, to_class->cur_cls);

    // Both values are tried, since a flag that was never sent could match one of them by chance.
    for (const bool short_form : {true, false}) {
        server->qnapi_get_class_flat_form(any, short_form);
        const auto flat = std::dynamic_pointer_cast<CMD_GET_CLASS_FLAT_FORM>(service->request);
        ASSERT_TRUE(flat);
        EXPECT_EQ(flat->short_, short_form);
    }

    server->qnapi_load_library("base");
    const auto library = std::dynamic_pointer_cast<CMD_QNAPI_LOAD_LIBRARY>(service->request);
    ASSERT_TRUE(library);
    EXPECT_EQ(library->cluster, "base");
}

TEST_F(Dispatch, TheClassTemplateIsSentEmptyAndStaysEmptyAfterTheReply) {
    // The template is shared by the whole program, so a reply written into it would change what
    // later commands send.
    const std::shared_ptr<QNAPI_CLASS_DSC>& empty = CMD_QNAPI_LOAD_CLASS::cls_template();
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty, CMD_QNAPI_LOAD_CLASS::cls_template()) << "one for the program";
    // The service sends the class it loaded back in `cls`, beside the result.
    CMD_QNAPI_LOAD_CLASS answer;
    answer.cls = std::make_shared<QNAPI_CLASS_DSC>("COUNTER", "demo", 2);
    answer.ret = std::make_shared<QNAPI_FULL_CLASS_DSC>();
    answer.ret->path = "/demo/counter.e";
    service->reply = qnapi::write_block(answer);

    const auto loaded = server->qnapi_load_class(empty);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->path, "/demo/counter.e");
    const auto sent = std::dynamic_pointer_cast<CMD_QNAPI_LOAD_CLASS>(service->request);
    ASSERT_TRUE(sent && sent->cls);
    EXPECT_EQ(sent->cls->block_class_name(), "QNAPI_CLASS_DSC");
    EXPECT_EQ(sent->cls->name, std::nullopt);
    EXPECT_EQ(sent->cls->cluster, std::nullopt);
    EXPECT_EQ(sent->cls->index, 0);
    // The reply named COUNTER, demo and 2 in `cls`. Reading it must replace the command's pointer
    // and not fill the object behind it, or these values would appear here.
    EXPECT_EQ(empty->name, std::nullopt);
    EXPECT_EQ(empty->cluster, std::nullopt);
    EXPECT_EQ(empty->index, 0);
}

TEST_F(Dispatch, EveryRoutineSendsItsCommandAndReadsItsResult) {
    const auto cls = std::make_shared<QNAPI_CLASS_DSC>("COUNTER", "demo", 2);
    const auto ftr = std::make_shared<QNAPI_FEATURE_DSC>("value", cls);
    const auto any = std::make_shared<QNAPI_TYPE_DSC>("ANY", 0);
    const struct {
        std::string command;
        std::function<bool()> call;  // whether the result is there
    } cases[] = {
        {"CMD_QNAPI_LOAD_REPOSITORY", [&] { return server->qnapi_repository_clusters() != nullptr; }},
        {"CMD_QNAPI_LOAD_PROJECT", [&] { return server->qnapi_load_project("demo") != nullptr; }},
        {"CMD_QNAPI_LOAD_LIBRARY", [&] { return server->qnapi_load_library("base") != nullptr; }},
        {"CMD_QNAPI_LOAD_CLUSTER", [&] { return server->qnapi_load_cluster("misc") != nullptr; }},
        {"CMD_QNAPI_LOAD_CLASS", [&] { return server->qnapi_load_class(cls) != nullptr; }},
        {"CMD_QNAPI_LOAD_FEATURE", [&] { return server->qnapi_load_feature(ftr) != nullptr; }},
        {"CMD_GET_CLASS_CLSID", [&] { return server->qnapi_get_class_clsid(cls) != nullptr; }},
        {"CMD_GET_CLASS_IID", [&] { return server->qnapi_get_class_iid(cls) != nullptr; }},
        {"CMD_GET_CLASS_PROGID", [&] { return server->qnapi_get_class_progid(cls).has_value(); }},
        {"CMD_GET_CLASS_FLAT_FORM", [&] { return server->qnapi_get_class_flat_form(cls, true) != nullptr; }},
        {"CMD_GET_FEATURE_SHORT", [&] { return server->qnapi_get_feature_short(ftr) != nullptr; }},
        {"CMD_TYPE_IS_CONFORM", [&] { return server->qnapi_is_conforms(any, cls); }},
        {"CMD_TYPE_TO_CLASS_TYPE", [&] { return server->qnapi_to_class_type(any, cls, ftr) != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        for (const bool succeeds : {true, false}) {
            service->status = succeeds ? 0 : qnapi::status_failed;
            // Without a reply the first call finds no result even when the status succeeds. It is
            // made to capture the request, from which the answer is built.
            service->reply.clear();
            EXPECT_FALSE(c.call());
            ASSERT_TRUE(service->request);
            EXPECT_EQ(service->request->block_class_name(), c.command);
            // The service sends the request back with every field set, the result too.
            SampleFiller filler(1);
            service->request->fields(filler);
            // For this command the result is itself the boolean that `call` returns, so it must be
            // true or a success would look like a failure.
            if (const auto conform = std::dynamic_pointer_cast<CMD_TYPE_IS_CONFORM>(service->request)) conform->ret = true;
            service->reply = qnapi::write_block(*service->request);
            // The full reply is on offer in both rounds, so with a failing status a false here
            // shows that the reply was ignored.
            EXPECT_EQ(c.call(), succeeds);
        }
    }
}

}  // namespace
