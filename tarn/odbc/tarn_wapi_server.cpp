/*
 * Fetches the desktop window from the window layer's own call.
 */
#include "odbc/tarn_wapi_server.h"

#include <windows.h>

void* TARN_WAPI_SERVER::desktop_window() const { return GetDesktopWindow(); }
