/*
 * Puts a scripted answer in place of the library's heap check and looks at the box it leads to.
 * The check is reached through PrepareBitmapForImageList, which runs it once the copy is made, so
 * the test also shows that a bad answer does not cost the caller the bitmap.
 */
#include "loomkit.h"

#include "heap_check.h"
#include "testing/scripted_user.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A HeapCheck is a plain function pointer and can carry no state, so the answer to give lives out
// here.
int answer = loomkit::heap_ok;
int injected_answer() { return answer; }

class HeapCheckTest : public ScriptedUser {
protected:
    HeapCheckTest() : previous_(loomkit::set_heap_check(injected_answer)) {}
    // The check outlives the test, so the one replaced has to go back.
    ~HeapCheckTest() override { loomkit::set_heap_check(previous_); }

private:
    loomkit::HeapCheck previous_;
};

TEST_F(HeapCheckTest, ShowsEveryAnswerButInOrderByName) {
    const struct {
        int answer;
        const char* text;  // null: no box
    } cases[] = {
        {loomkit::heap_ok, nullptr},
        {loomkit::heap_bad_node, "_heapchk: _HEAPBADNODE"},
        {loomkit::heap_free_entry, "_heapchk: _FREEENTRY"},
        {loomkit::heap_used_entry, "_heapchk: _USEDENTRY"},
        {loomkit::heap_bad_pointer, "_heapchk: _HEAPBADPTR"},
        {loomkit::heap_end, "_heapchk: _HEAPEND"},
        {loomkit::heap_bad_begin, "_heapchk: _HEAPBADBEGIN"},
        {loomkit::heap_empty, "_heapchk: _HEAPEMPTY"},
        {7, "_heapchk: "},
    };
    // The pixels are left unset, as only the making of the copy matters here.
    const HBITMAP bitmap = CreateBitmap(2, 2, 1, 1, nullptr);
    const HDC dc = CreateCompatibleDC(nullptr);
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        answer = c.answer;
        if (c.text) {
            win32::user::answer_box("OK");
            // Boxes add up over the cases, so the whole list is compared each time; the unnamed
            // answer 7 leaves the bare prefix.
            expected.push_back(std::string("loomkit.DLL Error|0x0|") + c.text);
        }
        const HBITMAP copy = PrepareBitmapForImageList(nullptr, dc, bitmap);
        EXPECT_NE(copy, nullptr) << "the copy is made all the same";
        DeleteObject(copy);
        EXPECT_EQ(shown_boxes(), expected);
    }
    DeleteDC(dc);
    DeleteObject(bitmap);
}

}  // namespace
