/*
 * Compares forwarded text, image list and library functions with the system functions they stand
 * for. A case is a name and a lambda that makes the same call through a function table and
 * directly, then compares results, the state left behind or the drawing. Calls that change
 * something mostly get separate surfaces, lists or references for the two sides, so that neither
 * sees the other's effect. The drag cases cannot do that, since the drag is shared by the whole
 * process and has to be ended before another begins.
 */
#include "forward_cases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace forwards;

// The function tables under test, fetched once and used by the cases below.
const FontTextFunctions& ftext = Server::ftext();
const ImageListFunctions& imglist = Server::imglist();
const LibraryFunctions& dllf = Server::dllf();

constexpr COLORREF green = RGB(0, 128, 0);

LOGFONTW bold_mono() {
    LOGFONTW font{};
    // A negative height asks for characters 14 units high, without the internal leading that a
    // positive height would count in.
    font.lfHeight = -14;
    font.lfWeight = FW_BOLD;
    // The 11 characters are copied without a terminator; the zeroed structure supplies it.
    std::char_traits<char16_t>::copy(font.lfFaceName, u"Courier New", 11);
    return font;
}

// An image list of 8 by 8 images with a mask, holding a green square and a second image, gone
// with the case.
struct Images {
    HIMAGELIST list = ImageList_Create(8, 8, ILC_COLOR32 | ILC_MASK, 2, 2);
    // Created without bits, so its pixels are undefined until the constructor has painted all of
    // them.
    HBITMAP square = CreateBitmap(8, 8, 1, 32, nullptr);
    Images() {
        const Surface paint(8, 8);
        const HGDIOBJ previous = SelectObject(paint.dc(), square);
        const HBRUSH brush = CreateSolidBrush(green);
        // FillRect leaves out the right and bottom edges, so this covers 4 by 4 pixels and keeps a
        // border 2 pixels wide.
        const RECT inner{2, 2, 6, 6};
        // The whitening has to come before the green square, which it would otherwise wipe out;
        // the white is the mask colour further down.
        PatBlt(paint.dc(), 0, 0, 8, 8, WHITENESS);
        FillRect(paint.dc(), &inner, brush);
        DeleteObject(brush);
        // The bitmap must leave the device context before the image list reads it, as a bitmap
        // still selected there cannot be relied on for that.
        SelectObject(paint.dc(), previous);
        // White is masked out, which leaves the green square visible in the first image. The two
        // calls give the list images 0 and 1, the count of 2 on which later cases build.
        ImageList_AddMasked(list, square, RGB(255, 255, 255));
        ImageList_AddMasked(list, square, RGB(255, 255, 255));
    }
    ~Images() {
        // Some cases leave their drag running. Ending it here, before the list goes, lets the next
        // case begin one of its own.
        ImageList_EndDrag();
        ImageList_Destroy(list);
        DeleteObject(square);
    }
};

}  // namespace

std::vector<ForwardCase> text_and_image_forward_cases() {
    return {
        {"ftext.create_font_indirect",
         [] {
             // Two fonts made from one description have different handles, so the case reads both
             // descriptions back and compares those.
             const LOGFONTW font = bold_mono();
             const HFONT forward = ftext.create_font_indirect(&font);
             const HFONT own = CreateFontIndirectW(&font);
             LOGFONTW forward_font{}, own_font{};
             GetObjectW(forward, sizeof forward_font, &forward_font);
             GetObjectW(own, sizeof own_font, &own_font);
             EXPECT_EQ(forward_font.lfWeight, own_font.lfWeight);
             EXPECT_EQ(std::u16string(forward_font.lfFaceName), u"Courier New");
             DeleteObject(forward);
             DeleteObject(own);
         }},
        {"ftext.text_out",
         [] {
             // A count of 4 draws only "Forw", which shows that the length is passed on and the
             // terminator not used instead.
             expect_same_drawing([](HDC dc) { return ftext.text_out(dc, 2, 3, u"Forward", 4); },
                                 [](HDC dc) { return TextOutW(dc, 2, 3, u"Forward", 4); });
         }},
        {"ftext.ext_text_out",
         [] {
             // Narrow enough to cut the text, so that dropping the rectangle or the flags would
             // change the drawing.
             const RECT clip{0, 0, 20, 30};
             expect_same_drawing(
                 [&](HDC dc) { return ftext.ext_text_out(dc, 2, 3, ETO_CLIPPED | ETO_OPAQUE, &clip, u"Forward", 7, nullptr); },
                 [&](HDC dc) { return ExtTextOutW(dc, 2, 3, ETO_CLIPPED | ETO_OPAQUE, &clip, u"Forward", 7, nullptr); });
         }},
        {"ftext.draw_text",
         [] {
             // DrawText takes its rectangle by non-const pointer, so each side has its own. The
             // length -1 means that the text runs to its terminator.
             RECT forward_rect{0, 0, 40, 40}, own_rect{0, 0, 40, 40};
             expect_same_drawing(
                 [&](HDC dc) { return ftext.draw_text(dc, u"a b c d", -1, &forward_rect, DT_CENTER | DT_WORDBREAK); },
                 [&](HDC dc) { return DrawTextW(dc, u"a b c d", -1, &own_rect, DT_CENTER | DT_WORDBREAK); });
         }},
        {"ftext.get_text_metrics",
         [] {
             const Surface surface;
             const LOGFONTW font = bold_mono();
             const HFONT handle = CreateFontIndirectW(&font);
             SelectObject(surface.dc(), handle);
             TEXTMETRICW forward{}, own{};
             EXPECT_EQ(ftext.get_text_metrics(surface.dc(), &forward), GetTextMetricsW(surface.dc(), &own));
             EXPECT_EQ(forward.tmHeight, own.tmHeight);
             EXPECT_EQ(forward.tmWeight, FW_BOLD);
             // A font must not be deleted while a device context holds it, so a stock font takes
             // its place first.
             SelectObject(surface.dc(), GetStockObject(SYSTEM_FONT));
             DeleteObject(handle);
         }},
        {"ftext.get_text_extent_point32",
         [] {
             const Surface surface;
             SIZE forward{}, own{};
             EXPECT_EQ(ftext.get_text_extent_point32(surface.dc(), u"Forward", 7, &forward),
                       GetTextExtentPoint32W(surface.dc(), u"Forward", 7, &own));
             EXPECT_EQ(forward.cx, own.cx);
             EXPECT_EQ(forward.cy, own.cy);
             // Equal sizes alone would also pass if both calls left 0 by 0; seven letters must be
             // wider than high.
             EXPECT_GT(forward.cx, forward.cy);
         }},
        {"ftext.set_text_color",
         [] {
             const Surface forward;
             const Surface own;
             // The setter returns the colour it replaces. On a single surface, whichever call came
             // second would get green back and the results would differ.
             EXPECT_EQ(ftext.set_text_color(forward.dc(), green), SetTextColor(own.dc(), green));
             EXPECT_EQ(GetTextColor(forward.dc()), green);
         }},
        {"ftext.get_text_color",
         [] {
             const Surface surface;
             SetTextColor(surface.dc(), green);
             EXPECT_EQ(ftext.get_text_color(surface.dc()), GetTextColor(surface.dc()));
             // Checked against the known colour too, because two equal answers could both be
             // wrong.
             EXPECT_EQ(ftext.get_text_color(surface.dc()), green);
         }},
        {"ftext.set_text_align",
         [] {
             const Surface forward;
             const Surface own;
             // Two surfaces again, since the return value is the alignment that was set before.
             EXPECT_EQ(ftext.set_text_align(forward.dc(), TA_RIGHT), SetTextAlign(own.dc(), TA_RIGHT));
             EXPECT_EQ(GetTextAlign(forward.dc()), static_cast<UINT>(TA_RIGHT));
         }},
        {"ftext.get_text_align",
         [] {
             const Surface surface;
             SetTextAlign(surface.dc(), TA_CENTER | TA_BOTTOM);
             EXPECT_EQ(ftext.get_text_align(surface.dc()), GetTextAlign(surface.dc()));
             // Both flags have to come back together: TA_CENTER is 6 and TA_BOTTOM is 8, so the
             // answer is 14.
             EXPECT_EQ(ftext.get_text_align(surface.dc()), static_cast<UINT>(TA_CENTER | TA_BOTTOM));
         }},
        {"ftext.get_text_face",
         [] {
             const Surface surface;
             const LOGFONTW font = bold_mono();
             const HFONT handle = CreateFontIndirectW(&font);
             SelectObject(surface.dc(), handle);
             // The capacity counts characters, not bytes, and the zeroed arrays keep both names
             // terminated.
             char16_t forward[LF_FACESIZE]{}, own[LF_FACESIZE]{};
             EXPECT_EQ(ftext.get_text_face(surface.dc(), LF_FACESIZE, forward), GetTextFaceW(surface.dc(), LF_FACESIZE, own));
             EXPECT_EQ(std::u16string(forward), std::u16string(own));
             EXPECT_EQ(std::u16string(forward), u"Courier New");
             SelectObject(surface.dc(), GetStockObject(SYSTEM_FONT));
             DeleteObject(handle);
         }},
        {"imglist.create",
         [] {
             // Unequal sides, so that a width and height passed in the wrong order would show.
             const HIMAGELIST forward = imglist.create(12, 10, ILC_COLOR32, 1, 1);
             const HIMAGELIST own = ImageList_Create(12, 10, ILC_COLOR32, 1, 1);
             int forward_width = 0, forward_height = 0, own_width = 0, own_height = 0;
             EXPECT_EQ(ImageList_GetIconSize(forward, &forward_width, &forward_height),
                       ImageList_GetIconSize(own, &own_width, &own_height));
             EXPECT_EQ(forward_width, own_width);
             EXPECT_EQ(forward_height, 10);
             ImageList_Destroy(forward);
             ImageList_Destroy(own);
         }},
        {"imglist.destroy",
         [] {
             const HIMAGELIST forward = ImageList_Create(8, 8, ILC_COLOR32, 1, 1);
             const HIMAGELIST own = ImageList_Create(8, 8, ILC_COLOR32, 1, 1);
             EXPECT_EQ(imglist.destroy(forward), ImageList_Destroy(own));
             // The same handles once more, now that their lists are gone: the forward is to answer
             // as the system does in failure as well.
             EXPECT_EQ(imglist.destroy(forward), ImageList_Destroy(own)) << "gone already";
         }},
        {"imglist.add",
         [] {
             Images forward;
             Images own;
             // Both lists start with 2 images, so the new one gets index 2 on either side and the
             // count becomes 3.
             EXPECT_EQ(imglist.add(forward.list, forward.square, nullptr), ImageList_Add(own.list, own.square, nullptr));
             EXPECT_EQ(ImageList_GetImageCount(forward.list), 3);
         }},
        {"imglist.add_masked",
         [] {
             Images forward;
             Images own;
             EXPECT_EQ(imglist.add_masked(forward.list, forward.square, RGB(255, 255, 255)),
                       ImageList_AddMasked(own.list, own.square, RGB(255, 255, 255)));
             EXPECT_EQ(ImageList_GetImageCount(forward.list), 3);
         }},
        {"imglist.get_image_count",
         [] {
             Images images;
             EXPECT_EQ(imglist.get_image_count(images.list), ImageList_GetImageCount(images.list));
             EXPECT_EQ(imglist.get_image_count(images.list), 2);
         }},
        {"imglist.get_icon_size",
         [] {
             const HIMAGELIST list = ImageList_Create(12, 10, ILC_COLOR32, 1, 1);
             int forward_width = 0, forward_height = 0, own_width = 0, own_height = 0;
             EXPECT_EQ(imglist.get_icon_size(list, &forward_width, &forward_height),
                       ImageList_GetIconSize(list, &own_width, &own_height));
             EXPECT_EQ(forward_width, 12);
             EXPECT_EQ(forward_height, own_height);
             ImageList_Destroy(list);
         }},
        {"imglist.draw",
         [] {
             Images images;
             // Drawing does not change the list, so both sides can share it.
             expect_same_drawing([&](HDC dc) { return imglist.draw(images.list, 1, dc, 5, 6, ILD_TRANSPARENT); },
                                 [&](HDC dc) { return ImageList_Draw(images.list, 1, dc, 5, 6, ILD_TRANSPARENT); });
         }},
        {"imglist.begin_drag",
         [] {
             Images images;
             EXPECT_EQ(imglist.begin_drag(images.list, 0, 1, 1), TRUE);
             // The direct call is refused because the forward has already begun the drag, which
             // proves that both work on the same drag state. After ImageList_EndDrag it succeeds,
             // and the destructor of Images ends that last drag.
             EXPECT_EQ(ImageList_BeginDrag(images.list, 0, 1, 1), FALSE) << "one drag at a time";
             ImageList_EndDrag();
             EXPECT_EQ(ImageList_BeginDrag(images.list, 0, 1, 1), TRUE);
         }},
        {"imglist.drag_enter",
         [] {
             Images images;
             const HWND window = top_window(u"drag");
             ImageList_BeginDrag(images.list, 0, 1, 1);
             EXPECT_EQ(imglist.drag_enter(window, 3, 4), ImageList_DragEnter(window, 3, 4));
             EXPECT_EQ(imglist.drag_enter(window, 3, 4), TRUE);
             // Entering ties the drag to the window, so it is released before the window is
             // destroyed.
             ImageList_DragLeave(window);
             DestroyWindow(window);
         }},
        {"imglist.drag_move",
         [] {
             Images images;
             // Compared first with no drag under way, then with one, to cover both answers.
             EXPECT_EQ(imglist.drag_move(3, 4), ImageList_DragMove(3, 4));
             ImageList_BeginDrag(images.list, 0, 1, 1);
             EXPECT_EQ(imglist.drag_move(3, 4), ImageList_DragMove(3, 4));
             EXPECT_EQ(imglist.drag_move(3, 4), TRUE);
         }},
        {"imglist.drag_leave",
         [] {
             Images images;
             const HWND window = top_window(u"drag");
             ImageList_BeginDrag(images.list, 0, 1, 1);
             ImageList_DragEnter(window, 3, 4);
             EXPECT_EQ(imglist.drag_leave(window), ImageList_DragLeave(window));
             DestroyWindow(window);
         }},
        {"imglist.end_drag",
         [] {
             Images images;
             ImageList_BeginDrag(images.list, 0, 1, 1);
             imglist.end_drag();
             // The forward's effect is seen indirectly: a move can succeed only while a drag is
             // running.
             EXPECT_EQ(ImageList_DragMove(3, 4), FALSE) << "no drag left to move";
         }},
        {"dllf.load_library",
         [] {
             // Loading a library twice gives the same handle but counts two references, hence the
             // two FreeLibrary calls below.
             const HMODULE forward = dllf.load_library(u"libloomkit.so");
             const HMODULE own = LoadLibraryW(u"libloomkit.so");
             EXPECT_EQ(forward, own);
             EXPECT_NE(forward, nullptr);
             FreeLibrary(forward);
             FreeLibrary(own);
         }},
        {"dllf.free_library",
         [] {
             // Two loads give each of the two frees a reference of its own to drop.
             const HMODULE forward = LoadLibraryW(u"libloomkit.so");
             const HMODULE own = LoadLibraryW(u"libloomkit.so");
             EXPECT_EQ(dllf.free_library(forward), FreeLibrary(own));
             EXPECT_EQ(dllf.free_library(nullptr), FreeLibrary(nullptr));
         }},
        {"dllf.get_proc_address",
         [] {
             // GetModuleHandleA adds no reference, so nothing is freed here; it finds the library
             // only if the process has loaded it already.
             const HMODULE kit = GetModuleHandleA("libloomkit.so");
             EXPECT_EQ(dllf.get_proc_address(kit, "LoadBitmapFromFile"), GetProcAddress(kit, "LoadBitmapFromFile"));
             EXPECT_NE(dllf.get_proc_address(kit, "LoadBitmapFromFile"), nullptr);
         }},
        {"dllf.get_module_handle",
         [] {
             EXPECT_EQ(dllf.get_module_handle("libloomkit.so"), GetModuleHandleA("libloomkit.so"));
             // A null name means the program itself, so a forward that lost the name would be
             // caught here.
             EXPECT_NE(dllf.get_module_handle("libloomkit.so"), GetModuleHandleA(nullptr));
         }},
        {"dllf.get_module_file_name",
         [] {
             const HMODULE kit = GetModuleHandleA("libloomkit.so");
             char16_t forward[512]{}, own[512]{};
             // The size is 512 characters, not bytes. The name comes back with its path, so the
             // last check searches for the file name within it.
             EXPECT_EQ(dllf.get_module_file_name(kit, forward, 512), GetModuleFileNameW(kit, own, 512));
             EXPECT_EQ(std::u16string(forward), std::u16string(own));
             EXPECT_NE(std::u16string(forward).find(u"libloomkit.so"), std::u16string::npos);
         }},
    };
}
