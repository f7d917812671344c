#pragma once

// The library's view of the window layer. It needs one window of it: the desktop window, which
// the ODBC binding gets where a caller names no window.
class TARN_WAPI_SERVER {
public:
    // The layer's desktop window, as ODBC passes windows (SQLHWND).
    void* desktop_window() const;
};
