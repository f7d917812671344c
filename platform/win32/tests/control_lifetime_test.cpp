/*
 * Checks that standard controls end cleanly even when a subclass keeps WM_DESTROY and WM_NCDESTROY
 * from the class's own procedure. Both tests put a control in a host window, give it some content,
 * subclass it and destroy it. The first then looks at the dead handle, at the notifications the
 * host recorded and at a new control of the same class; the second compares the heap before and
 * after. The subclass forwards through one shared procedure pointer, so the controls are
 * subclassed one at a time.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

#include "message_log.h"

namespace {

std::vector<std::string> commands;
// What the control under test ran before it was subclassed. Each class has its own procedure, so
// this is set anew for each control.
WNDPROC class_procedure = nullptr;

LRESULT CALLBACK host_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_COMMAND) commands.push_back(std::to_string(HIWORD(wparam)));
    return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT CALLBACK swallowing_subclass(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // Returning here without forwarding means the class's procedure never hears that its window is
    // going, so it cannot rely on these messages to free its state.
    if (message == WM_DESTROY || message == WM_NCDESTROY) return 0;
    return CallWindowProcW(class_procedure, window, message, wparam, lparam);
}

struct ControlCase {
    const char16_t* class_name;
    DWORD style;
    // The controls without an add message get their count from the window text instead: "text"
    // gives a WM_GETTEXTLENGTH of 4.
    UINT count_message;  // answers 0 for a control without items, or once the window is gone
    UINT add_message;
};

TEST(StandardControls, DieQuietlyWhenASubclassSwallowsTheDestroyMessages) {
    win32_test::MessageLog::instance().reset();
    WNDCLASSW host_class{};
    host_class.lpfnWndProc = host_procedure;
    host_class.lpszClassName = u"LifetimeHost";
    RegisterClassW(&host_class);
    const HWND host = CreateWindowExW(0, u"LifetimeHost", u"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200,
                                      nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(host, nullptr);
    const ControlCase cases[] = {
        {u"Button", BS_AUTOCHECKBOX | BS_NOTIFY, BM_GETCHECK, BM_SETCHECK},
        {u"Static", SS_NOTIFY, WM_GETTEXTLENGTH, 0},
        {u"Edit", ES_MULTILINE, WM_GETTEXTLENGTH, 0},
        {u"ListBox", LBS_NOTIFY, LB_GETCOUNT, LB_ADDSTRING},
        {u"ComboBox", CBS_DROPDOWNLIST, CB_GETCOUNT, CB_ADDSTRING},
    };
    for (const ControlCase& control_case : cases) {
        const HWND control =
            CreateWindowExW(0, control_case.class_name, u"text", WS_CHILD | WS_VISIBLE | control_case.style, 10, 10,
                            100, 60, host, reinterpret_cast<HMENU>(8), nullptr, nullptr);
        ASSERT_NE(control, nullptr);
        if (control_case.add_message) {
            // One call serves both kinds of control: BM_SETCHECK reads the 1 as BST_CHECKED and
            // ignores the string, while the ADDSTRING messages take the string and ignore the 1.
            SendMessageW(control, control_case.add_message, 1, reinterpret_cast<LPARAM>(u"item"));
        }
        // The count has to start above 0, or the 0 expected after the destruction would show
        // nothing.
        EXPECT_NE(SendMessageW(control, control_case.count_message, 0, 0), 0);
        class_procedure = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(swallowing_subclass)));
        // Drops whatever the control reported while it was set up, so that only notifications from
        // the destruction can fail the check below.
        commands.clear();
        EXPECT_TRUE(DestroyWindow(control));
        EXPECT_FALSE(IsWindow(control));
        EXPECT_EQ(SendMessageW(control, control_case.count_message, 0, 0), 0);
        EXPECT_TRUE(commands.empty());

        // A new control of the class starts from a clean state.
        const HWND next = CreateWindowExW(0, control_case.class_name, u"", WS_CHILD | control_case.style, 10, 10, 100,
                                          60, host, reinterpret_cast<HMENU>(8), nullptr, nullptr);
        // The new control has an empty text, no check and no items, so a count other than 0 would
        // have come from its predecessor.
        EXPECT_EQ(SendMessageW(next, control_case.count_message, 0, 0), 0);
        DestroyWindow(next);
    }
    DestroyWindow(host);
}

// gcc says it builds with AddressSanitizer by a macro, clang by a feature.
#if defined(__SANITIZE_ADDRESS__)
#define UNDER_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define UNDER_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(UNDER_ADDRESS_SANITIZER)
// The sanitizer's allocator, which the C library's statistics do not see, answers itself.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

std::size_t allocated_bytes() {
#if defined(UNDER_ADDRESS_SANITIZER)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    // glibc counts blocks from its heap in uordblks and large blocks mapped on their own in
    // hblkhd; without the second, big allocations would be missed.
    return info.uordblks + info.hblkhd;
#endif
}

struct FilledCase {
    const char* name;
    const char16_t* class_name;
    UINT add_message;
};

// The items live in the control's state, so the memory they take shows whether the state went.
TEST(StandardControls, FreeTheirStateWithTheWindowBehindASubclassThatSwallowsTheDestroyMessages) {
    WNDCLASSW host_class{};
    host_class.lpfnWndProc = host_procedure;
    host_class.lpszClassName = u"FreedStateHost";
    RegisterClassW(&host_class);
    const HWND host = CreateWindowExW(0, u"FreedStateHost", u"host", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                                      nullptr, nullptr, nullptr);
    ASSERT_NE(host, nullptr);
    constexpr std::size_t item_count = 1000;
    const std::u16string item(4000, u'x');
    // 1000 items of 4000 two-byte characters make 8,000,000 bytes, large enough to stand out from
    // unrelated allocations.
    const std::size_t items_size = item_count * item.size() * sizeof(char16_t);
    const FilledCase cases[] = {{"list box", u"ListBox", LB_ADDSTRING}, {"combo box", u"ComboBox", CB_ADDSTRING}};
    for (const FilledCase& filled : cases) {
        const std::size_t before = allocated_bytes();
        const HWND control = CreateWindowExW(0, filled.class_name, u"", WS_CHILD, 0, 0, 100, 60, host,
                                             reinterpret_cast<HMENU>(8), nullptr, nullptr);
        ASSERT_NE(control, nullptr);
        for (std::size_t added = 0; added < item_count; ++added) {
            SendMessageW(control, filled.add_message, 0, reinterpret_cast<LPARAM>(item.c_str()));
        }
        // Shows that the control holds its own copies of the text; otherwise the check after the
        // destruction would pass without proving anything.
        ASSERT_GT(allocated_bytes(), before + items_size) << filled.name;
        class_procedure = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(swallowing_subclass)));
        EXPECT_TRUE(DestroyWindow(control));
        // A tenth of the items' size, 800,000 bytes, may remain, since other allocations can
        // outlast the control; the items themselves cannot fit in that.
        EXPECT_LT(allocated_bytes(), before + items_size / 10) << filled.name;
    }
    DestroyWindow(host);
}

}  // namespace
