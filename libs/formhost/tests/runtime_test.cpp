#include "loomrun_standin.h"
#include "test_hosts.h"

#include <corerun/corerun.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

class RuntimeWrappers : public ::testing::Test {
protected:
    RuntimeWrappers() {
        register_test_hosts();
        reset_loomrun_standin();
    }

    // Gives the handle as a decimal number, the form in which it stands in the recorded lines; a
    // null object appears there as 0.
    static std::string handle(corerun::Object& object) {
        return std::to_string(reinterpret_cast<std::uintptr_t>(corerun::handle_of(object)));
    }

    TEST_PAGE page;
    TEST_PAGE other;
};

TEST_F(RuntimeWrappers, CallEachServiceWithTheTableAndTheObject) {
    const std::string p = handle(page);
    const std::string o = handle(other);
    DISPLAYABLE& shown = page;  // the class name is the dynamic class's, whatever the static type
    // The answer counts by its low byte: 0x100 is 256 and not zero, yet its low byte is 0 and
    // data_was_accepted stays false, while 0x101 ends in 1 and sets it. The rows from accept
    // onwards expect false despite the answer 1, because those calls are to leave the flag alone.
    const struct {
        const char* why;
        int answer;
        std::function<void()> action;
        std::string call;
        bool accepted;  // data_was_accepted afterwards, false at the start
    } cases[] = {
        {"display", 1, [&] { shown.display(3); }, "display_form table " + p + " TEST_PAGE 3", true},
        {"display: the low byte is 0", 0x100, [&] { shown.display(3); }, "display_form table " + p + " TEST_PAGE 3",
         false},
        {"display: the low byte is 1", 0x101, [&] { shown.display(3); }, "display_form table " + p + " TEST_PAGE 3",
         true},
        {"activate", 1, [&] { shown.activate(2); }, "display_form table " + p + " TEST_PAGE 2", true},
        {"display_only", 0x100, [&] { shown.display_only(4); },
         "independed_display_form table " + p + " TEST_PAGE 4", false},
        {"display_only shown", 1, [&] { shown.display_only(4); },
         "independed_display_form table " + p + " TEST_PAGE 4", true},
        {"display_parent_form", 1, [&] { shown.display_parent_form("PARENT", 5); },
         "display_form table " + p + " PARENT 5", true},
        {"accept", 1, [&] { shown.accept(); }, "close_form table " + p + " 1", false},
        {"cancel", 1, [&] { shown.cancel(); }, "close_form table " + p + " 0", false},
        {"update another object", 1, [&] { shown.update(&other, true); }, "update_widget table " + o + " 1", false},
        {"update void", 1, [&] { shown.update(nullptr, false); }, "update_widget table 0 0", false},
        {"reattach", 1, [&] { shown.reattach(&other); }, "reattach table " + o, false},
        {"add_resource_file", 1, [&] { shown.add_resource_file("VLF1"); }, "add_res_file table VLF1", false},
        {"remove_resource_file", 1, [&] { shown.remove_resource_file("VLF1"); }, "remove_res_file table VLF1", false},
        {"peek_messages", 1, [&] { shown.peek_messages(); }, "peek_messages", false},
        {"set_icon", 1, [&] { shown.set_icon(7); }, "set_icon 0 7", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        reset_loomrun_standin();
        loomrun_standin().answer = c.answer;
        // The rows share one page. Without this line the true left by display_parent_form would
        // still stand when accept expects false.
        page.data_was_accepted = false;
        c.action();
        // Comparing the whole list, not just its last entry, also fails a wrapper that calls the
        // runtime twice.
        EXPECT_EQ(loomrun_standin().calls, std::vector<std::string>{c.call});
        EXPECT_EQ(page.data_was_accepted, c.accepted);
    }
    EXPECT_EQ(loomrun_standin().icon_module, GetModuleHandleW(nullptr)) << "the program's own module";
}

TEST_F(RuntimeWrappers, BareBindingsPassEveryArgumentAsGiven) {
    // A second, empty table, told apart by its address. The recorded "other table" proves that the
    // binding handed on its argument and did not fall back on the host's own table.
    JNIEnv other_table{};
    const jobject o = corerun::handle_of(other);
    const std::string oh = handle(other);
    // A made-up address, which the test compares as a pointer and nothing more.
    const HINSTANCE module = reinterpret_cast<HINSTANCE>(std::uintptr_t{0x1234});
    const struct {
        const char* why;
        std::function<int()> call;
        std::string recorded;
        int result;  // the runtime's answer passed through unchanged
        // Rows that set no icon keep this null, which also shows that the reset forgot the module
        // of the row before.
        HINSTANCE icon_module = nullptr;
    } cases[] = {
        {"internal_display_form", [&] { return VL_RUNTIME::internal_display_form(&other_table, o, "X/Y", 9); },
         "display_form other table " + oh + " X/Y 9", 0x101},
        {"internal_independed_display_form",
         [&] { return VL_RUNTIME::internal_independed_display_form(&other_table, o, "X", 8); },
         "independed_display_form other table " + oh + " X 8", 0x101},
        {"internal_close_form", [&] { return VL_RUNTIME::internal_close_form(&other_table, o, true); },
         "close_form other table " + oh + " 1", 0x101},
        {"internal_update", [&] { return VL_RUNTIME::internal_update(&other_table, nullptr, false); },
         "update_widget other table 0 0", 0x101},
        {"internal_validate", [&] { return VL_RUNTIME::internal_validate(&other_table, o, false, true); },
         "validate_widget other table " + oh + " 0 1", 0x101},
        {"internal_add_resource_file",
         [&] { return (VL_RUNTIME::internal_add_resource_file(&other_table, "BASE"), 0); },
         "add_res_file other table BASE", 0},
        {"internal_remove_resource_file",
         [&] { return (VL_RUNTIME::internal_remove_resource_file(&other_table, "BASE"), 0); },
         "remove_res_file other table BASE", 0},
        {"internal_set_icon: the position is the unused 0", [&] { return VL_RUNTIME::internal_set_icon(module, 5); },
         "set_icon 0 5", 5, module},
        {"c_internal_set_icon", [&] { return VL_RUNTIME::c_internal_set_icon(3, module, 6); }, "set_icon 3 6", 6,
         module},
        {"internal_peek_messages", [&] { return VL_RUNTIME::internal_peek_messages(); }, "peek_messages", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        reset_loomrun_standin();
        // A result squeezed through bool would come back as 1, so 0x101 shows that the integer
        // arrives whole. The two void bindings yield 0 through the comma operator, and the icon
        // rows expect the icon's number instead of this answer.
        loomrun_standin().answer = 0x101;
        EXPECT_EQ(c.call(), c.result);
        EXPECT_EQ(loomrun_standin().calls, std::vector<std::string>{c.recorded});
        EXPECT_EQ(loomrun_standin().icon_module, c.icon_module);
    }
}

TEST_F(RuntimeWrappers, ValidateAnswersTheRuntimesVerdict) {
    const std::string o = handle(other);
    for (const int answer : {0, 1}) {
        SCOPED_TRACE(answer);
        reset_loomrun_standin();
        loomrun_standin().answer = answer;
        // The two flags differ, so swapping them would record "0 1" instead of "1 0".
        EXPECT_EQ(page.validate(&other, true, false), answer == 1);
        EXPECT_EQ(loomrun_standin().calls, std::vector<std::string>{"validate_widget table " + o + " 1 0"});
    }
}

TEST_F(RuntimeWrappers, ReturnValuesTellTheLowByte) {
    // The same low-byte rule for the functions that return their result: -256 is 0xFFFFFF00,
    // negative but with a low byte of 0, and so false. Only results are compared here, so the
    // record may grow from row to row.
    const struct {
        int answer;
        bool result;
    } cases[] = {{0, false}, {1, true}, {0x100, false}, {0x101, true}, {-256, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        loomrun_standin().answer = c.answer;
        EXPECT_EQ(page.display_form(1), c.result);
        EXPECT_EQ(page.display_it("TEST_PAGE", 1), c.result);
        EXPECT_EQ(page.activate_form(1), c.result);
        EXPECT_EQ(page.activate_class_form("TEST_PAGE", 1), c.result);
        EXPECT_EQ(page.independed_display_form(1), c.result);
        EXPECT_EQ(page.independed_display_it("TEST_PAGE", 1), c.result);
    }
}

TEST_F(RuntimeWrappers, HostTableIsTheRunTimes) {
    EXPECT_EQ(LOOMRUN_CORE::jni_handle(), get_jni_table(0));
    EXPECT_EQ(LOOMRUN_CORE::internal_get_jni_handle(), get_jni_table(0));
}

TEST(IsDefault, KnowsTheDefaultOfEachBasicValue) {
    const TEST_PAGE object;
    // The casts say which kind of value a pointer is, which a bare nullptr would leave open. -0.0
    // equals 0.0 in a comparison but has its sign bit set, so a test of the raw bits would fail
    // that row.
    const struct {
        const char* why;
        AnyValue value;
        bool is_default;
    } cases[] = {
        {"void", std::monostate{}, true},
        {"a null object", static_cast<const corerun::Object*>(nullptr), true},
        {"false", false, true},
        {"true", true, false},
        {"0", std::int32_t{0}, true},
        {"1", std::int32_t{1}, false},
        {"-1", std::int32_t{-1}, false},
        {"the character of code 0", '\0', true},
        {"a character", 'a', false},
        {"0.0 as a real", 0.0f, true},
        {"0.0 as a double", 0.0, true},
        {"-0.0", -0.0, true},
        {"0.5", 0.5, false},
        {"the empty string", std::string(), false},
        {"an object", static_cast<const corerun::Object*>(&object), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(VL_RUNTIME::is_default(c.value), c.is_default);
    }
}

}  // namespace
