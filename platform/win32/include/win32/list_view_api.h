#pragma once

// List views and their headers.

#ifdef __cplusplus
extern "C" {
#endif

#define WC_LISTVIEWW u"SysListView32"

#ifdef __cplusplus
}
#endif
