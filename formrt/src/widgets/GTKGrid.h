#pragma once

#include "loomrun/widgets/gtk_window.h"

#include <gdi/owners.h>
#include <windows.h>

#include <optional>
#include <vector>

// The layout of one grid splitter window, from its WM_CREATE to its WM_DESTROY: the bands, the
// cells with their windows (which stay their creator's), and the drag of a separator.
class GTKGrid {
public:
    explicit GTKGrid(HWND window);
    virtual ~GTKGrid();
    GTKGrid(const GTKGrid&) = delete;
    GTKGrid& operator=(const GTKGrid&) = delete;

    // Style 3 is the sunken frame; without a device context the rectangle is invalidated.
    virtual void DrawCell(HDC device_context, int style, const RECT& rectangle);
    virtual void DrawCells(HDC device_context);

    // The answer to a private message; nothing for any other message.
    std::optional<LRESULT> Answer(UINT message, WPARAM wparam, LPARAM lparam);
    void Layout();
    void Paint();
    void MouseMove(POINT point);
    void ButtonDown(POINT point);
    void ButtonUp();

private:
    enum DragKind { drag_none = 0, drag_row = 1, drag_column = 2, drag_both = 3 };
    struct DragRecord {
        int column = 0;
        int row = 0;
        int kind = drag_none;
        int start_x = 0;
        int start_y = 0;
    };

    LRESULT InsertBand(bool columns, WPARAM index, const GTKBand* band);
    LRESULT DeleteBand(bool columns, LPARAM index);
    LRESULT PlaceChild(HWND child, const GTKCell* cell);
    LRESULT RemoveChild(const GTKCell* cell);
    static LRESULT GetBand(const std::vector<GTKBand>& bands, WPARAM index, GTKBand* band);
    LRESULT SetBand(std::vector<GTKBand>& bands, WPARAM index, const GTKBand* band);
    LRESULT SetSetting(int& setting, LPARAM pixels);
    HWND& Cell(int column, int row) { return cells_[static_cast<std::size_t>(column + row * columns_)]; }
    bool HasCell(const GTKCell* cell) const;

    RECT Inner() const;
    DragRecord HitTest(POINT point) const;
    void SetSizeCursor(int kind) const;
    void BeginDrag(const DragRecord& hit);
    void EndDrag(bool apply);
    void DrawBars();
    void InvertBar(const RECT& bar);

    HWND window_;
    int rows_ = 1;
    int columns_ = 1;
    std::vector<GTKBand> column_bands_;
    std::vector<GTKBand> row_bands_;
    bool dragging_ = false;
    bool second_bar_ = false;
    gdi::OwnedBrush hatch_brush_;
    POINT drag_offset_{};
    DragRecord drag_;
    RECT first_bar_{};
    RECT second_bar_rect_{};
    RECT drag_limits_{};
    int column_gap_ = 5;
    int row_gap_ = 5;
    int column_zone_ = 7;
    int row_zone_ = 7;
    int margin_x_ = 2;
    int margin_y_ = 2;
    // Row by row: cell (column c, row r) at c + r * columns; null for an empty cell.
    std::vector<HWND> cells_;
};
