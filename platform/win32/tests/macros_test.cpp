/*
 * Checks the packing macros of windows.h: values are put into a word, a long or an LPARAM and
 * taken apart again, with no window involved.
 */
#include <windows.h>

#include <gtest/gtest.h>

namespace {

// Words and bytes pack and unpack; coordinates are signed words.
TEST(Macros, PackAndUnpackWordsBytesAndPoints) {
    EXPECT_EQ(MAKEWORD(0x12, 0x34), 0x3412);
    // 0x1FF keeps 0xFF as the low byte and 0x2EE keeps 0xEE as the high one.
    EXPECT_EQ(MAKEWORD(0x1FF, 0x2EE), 0xEEFF) << "only the low byte of each counts";
    EXPECT_EQ(LOBYTE(0x3412), 0x12);
    EXPECT_EQ(HIBYTE(0x3412), 0x34);
    EXPECT_EQ(MAKELONG(0x5678, 0x1234), 0x12345678);
    EXPECT_EQ(LOWORD(0x12345678), 0x5678);
    EXPECT_EQ(HIWORD(0x12345678), 0x1234);

    // -2 is stored as the word 0xFFFE, so only a signed reading gives -2 back; LOWORD would give
    // 65534.
    const LPARAM lparam = MAKELPARAM(static_cast<WORD>(-2), 300);
    const POINTS points = MAKEPOINTS(lparam);
    EXPECT_EQ(points.x, -2);
    EXPECT_EQ(points.y, 300);
    POINT point{};
    POINTSTOPOINT(point, points);
    EXPECT_EQ(point.x, -2);
    EXPECT_EQ(point.y, 300);
    EXPECT_EQ(static_cast<DWORD>(POINTTOPOINTS(point)), static_cast<DWORD>(lparam));
    EXPECT_EQ(GET_X_LPARAM(lparam), -2);

    EXPECT_TRUE(IS_INTRESOURCE(MAKEINTRESOURCEW(120)));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(MAKEINTRESOURCEW(0x10078)), 0x78u) << "an id is one word";
}

}  // namespace
