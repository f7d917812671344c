/*
 * Checks what a device context reports about its text settings: the face name of the selected font
 * and the alignment flags. The face tests select a font into a MemoryCanvas, query it, then put
 * the previous font back before deleting theirs. Handles of contexts already deleted are queried
 * too and must give the failure value, 0 or GDI_ERROR.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "memory_canvas.h"

namespace {

using win32_test::MemoryCanvas;

// Copies the face without its terminator and relies on the zeroed LOGFONTW for it, so the name
// must be shorter than LF_FACESIZE.
HFONT font_named(const char16_t* face, BYTE pitch = DEFAULT_PITCH) {
    LOGFONTW font{};
    font.lfHeight = -12;
    font.lfPitchAndFamily = pitch;
    std::char_traits<char16_t>::copy(font.lfFaceName, face, std::char_traits<char16_t>::length(face));
    return CreateFontIndirectW(&font);
}

TEST(GetTextFace, NamesTheSelectedFontsFace) {
    MemoryCanvas canvas(4, 4);
    const struct {
        const char16_t* face;
        BYTE pitch;
        std::u16string named;
    } cases[] = {
        {u"Courier New", DEFAULT_PITCH, u"Courier New"},
        {u"Tahoma", DEFAULT_PITCH, u"Tahoma"},
        {u"", DEFAULT_PITCH, u"DejaVu Sans"},
        {u"", FIXED_PITCH, u"DejaVu Sans Mono"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.named.begin(), c.named.end()));
        const HFONT font = font_named(c.face, c.pitch);
        const HGDIOBJ previous = SelectObject(canvas.dc(), font);
        char16_t name[LF_FACESIZE]{};
        EXPECT_EQ(GetTextFaceW(canvas.dc(), LF_FACESIZE, name), static_cast<int>(c.named.size()));
        EXPECT_EQ(std::u16string(name), c.named);
        // A null buffer asks for the size needed, terminator included: "Tahoma" gives 6 above and
        // 7 here.
        EXPECT_EQ(GetTextFaceW(canvas.dc(), 0, nullptr), static_cast<int>(c.named.size()) + 1);
        SelectObject(canvas.dc(), previous);
        DeleteObject(font);
    }
}

TEST(GetTextFace, CutsTheNameToTheBuffer) {
    MemoryCanvas canvas(4, 4);
    const HFONT font = font_named(u"Courier New");
    const HGDIOBJ previous = SelectObject(canvas.dc(), font);
    char16_t name[5] = {u'x', u'x', u'x', u'x', u'x'};
    // Five units hold four letters and the terminator, and the count returned leaves the
    // terminator out.
    EXPECT_EQ(GetTextFaceW(canvas.dc(), 5, name), 4);
    EXPECT_EQ(std::u16string(name), u"Cour");
    EXPECT_EQ(GetTextFaceW(canvas.dc(), 0, name), 0);
    SelectObject(canvas.dc(), previous);
    DeleteObject(font);
    const HDC gone = CreateCompatibleDC(nullptr);
    DeleteDC(gone);
    EXPECT_EQ(GetTextFaceW(gone, 5, name), 0);
}

TEST(GetTextAlign, AnswersWhatSetTextAlignSet) {
    MemoryCanvas canvas(4, 4);
    EXPECT_EQ(GetTextAlign(canvas.dc()), static_cast<UINT>(TA_LEFT | TA_TOP));
    SetTextAlign(canvas.dc(), TA_RIGHT | TA_BASELINE | TA_UPDATECP);
    EXPECT_EQ(GetTextAlign(canvas.dc()), static_cast<UINT>(TA_RIGHT | TA_BASELINE | TA_UPDATECP));
    const HDC gone = CreateCompatibleDC(nullptr);
    DeleteDC(gone);
    EXPECT_EQ(GetTextAlign(gone), GDI_ERROR);
}

}  // namespace
