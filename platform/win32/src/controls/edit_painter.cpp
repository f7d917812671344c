/*
 * Draws one line of an edit's text at a time: first the whole line, then its selected part again
 * in the highlight colours, then the caret. Each pass is cut to the text area, and the x positions
 * of selection and caret come from measuring the text before them with the DC's current font.
 */
#include "edit_painter.h"

#include <algorithm>

namespace win32 {
namespace {

// Where the two do not overlap, the result has its right edge at or before its left, so callers
// compare the edges before drawing.
RECT clipped(RECT rect, const RECT& area) {
    return {std::max(rect.left, area.left), std::max(rect.top, area.top), std::min(rect.right, area.right),
            std::min(rect.bottom, area.bottom)};
}

int row_height(HDC dc) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    return metrics.tmHeight;
}

}  // namespace

int EditPainter::width(std::size_t start, std::size_t end) const {
    SIZE size{};
    GetTextExtentPoint32W(dc_, text_.data() + start, static_cast<int>(end - start), &size);
    return size.cx;
}

void EditPainter::draw_line(const EditLine& shown, int x, int top) const {
    const std::size_t start = shown.start;
    const std::size_t end = shown.end;
    const auto length = static_cast<UINT>(end - start);
    const LPCWSTR line = text_.data() + start;
    ExtTextOutW(dc_, x, top, ETO_CLIPPED, &area_, line, length, nullptr);
    const int bottom = top + row_height(dc_);
    if (selection_) {
        // Clamping leaves the part on this line: a selection of 3 to 12 on a line of 5 to 10 gives
        // 5 to 10, while one wholly outside gives from equal to to.
        const std::size_t from = std::clamp(selection_->start, start, end);
        const std::size_t to = std::clamp(selection_->end, start, end);
        // The same line again, clipped to the selected characters, so each glyph keeps its place.
        const RECT marked = clipped({x + width(start, from), top, x + width(start, to), bottom}, area_);
        if (from < to && marked.left < marked.right) {
            const COLORREF text_colour = SetTextColor(dc_, GetSysColor(COLOR_HIGHLIGHTTEXT));
            const COLORREF background = SetBkColor(dc_, GetSysColor(COLOR_HIGHLIGHT));
            ExtTextOutW(dc_, x, top, ETO_CLIPPED | ETO_OPAQUE, &marked, line, length, nullptr);
            SetBkColor(dc_, background);
            SetTextColor(dc_, text_colour);
        }
    }
    // With a soft break at 8, a caret at 8 is skipped here and drawn by the line that starts at 8.
    if (caret_ && *caret_ >= start && (*caret_ < end || (*caret_ == end && !shown.soft))) {
        const int at = x + width(start, *caret_);
        const RECT caret = clipped({at, top, at + 1, bottom}, area_);
        if (caret.left < caret.right) FillRect(dc_, &caret, GetSysColorBrush(COLOR_WINDOWTEXT));
    }
}

}  // namespace win32
