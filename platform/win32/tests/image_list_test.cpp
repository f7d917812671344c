/*
 * Checks image lists by drawing into small memory bitmaps and reading pixels back, and follows a
 * drag from its beginning to its end. Images must outlive the bitmap they were added from, and a
 * dragged image must outlive its list. Destroyed lists are used again on purpose to see the calls
 * fail.
 */
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include "memory_canvas.h"
#include "win32/user.h"

namespace {

using win32_test::MemoryCanvas;

constexpr COLORREF green = RGB(0, 255, 0);
constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF blue = RGB(0, 0, 255);
constexpr COLORREF yellow = RGB(255, 255, 0);

TEST(ImageLists, AWideBitmapGivesOneImagePerWidth) {
    const HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 2);
    ASSERT_NE(list, nullptr);
    MemoryCanvas strip(32, 16, red);
    const RECT right{16, 0, 32, 16};
    FillRect(strip.dc(), &right, reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // The result is the index of the first image added, not their number: 32 / 16 gives two
    // images, at 0 and 1.
    EXPECT_EQ(ImageList_Add(list, strip.bitmap(), nullptr), 0);
    EXPECT_EQ(ImageList_GetImageCount(list), 2);
    int width = 0;
    int height = 0;
    EXPECT_TRUE(ImageList_GetIconSize(list, &width, &height));
    EXPECT_EQ(width, 16);
    EXPECT_EQ(height, 16);
    MemoryCanvas target(16, 16, blue);
    ImageList_Draw(list, 1, target.dc(), 0, 0, ILD_NORMAL);
    EXPECT_EQ(target.pixel(3, 3), RGB(0, 0, 0)) << "the second image is the right half";
    // A bitmap 8 wide holds no whole image of 16, so nothing is added and the answer is -1.
    MemoryCanvas narrow(8, 16);
    EXPECT_EQ(ImageList_Add(list, narrow.bitmap(), nullptr), -1);
    ImageList_Destroy(list);
    EXPECT_EQ(ImageList_GetImageCount(list), 0) << "a destroyed list fails cleanly";
}

TEST(ImageLists, AddMaskedMakesTheKeyTransparent) {
    const HIMAGELIST list = ImageList_Create(2, 1, ILC_COLOR32 | ILC_MASK, 1, 1);
    {
        // The inner block destroys the bitmap before anything is drawn, so the pixels below can
        // come only from the list's own copy.
        MemoryCanvas image(2, 1);
        image.set_row(0, {green, red});
        ASSERT_EQ(ImageList_AddMasked(list, image.bitmap(), green), 0);
    }
    // Both styles let the yellow target show where the green key was, since the list has no
    // background colour set.
    for (const UINT style : {ILD_NORMAL, ILD_TRANSPARENT}) {
        MemoryCanvas target(2, 1, yellow);
        ASSERT_TRUE(ImageList_Draw(list, 0, target.dc(), 0, 0, style));
        EXPECT_EQ(target.pixel(0, 0), yellow) << "the list keeps its copy after the bitmap is gone";
        EXPECT_EQ(target.pixel(1, 0), red);
    }
    ImageList_Destroy(list);
}

TEST(ImageLists, DragImageOutlivesItsList) {
    const HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 1);
    MemoryCanvas image(16, 16, red);
    ImageList_Add(list, image.bitmap(), nullptr);
    ASSERT_TRUE(ImageList_BeginDrag(list, 0, 2, 3));
    ImageList_Destroy(list);
    // Fails because the list is gone, and must not disturb the drag already running.
    EXPECT_FALSE(ImageList_BeginDrag(list, 0, 0, 0));
    // A snapshot, taken again after each change. The drag has begun, but its image stays hidden
    // until ImageList_DragEnter.
    auto state = win32::user::drag_state();
    EXPECT_TRUE(state.dragging);
    EXPECT_FALSE(state.shown);

    EXPECT_TRUE(ImageList_DragEnter(nullptr, 10, 20));
    EXPECT_TRUE(ImageList_DragMove(30, 40));
    state = win32::user::drag_state();
    EXPECT_TRUE(state.shown);
    // The position is the point given to ImageList_DragMove, without the hot spot (2,3) taken off.
    EXPECT_EQ(state.position.x, 30);
    EXPECT_EQ(state.position.y, 40);
    EXPECT_EQ(state.width, 16);

    // Leaving just hides the image; the drag itself goes on until ImageList_EndDrag.
    EXPECT_TRUE(ImageList_DragLeave(nullptr));
    EXPECT_FALSE(win32::user::drag_state().shown);
    ImageList_EndDrag();
    EXPECT_FALSE(win32::user::drag_state().dragging);
    EXPECT_FALSE(ImageList_DragMove(1, 1)) << "no drag after the end";
}

}  // namespace
