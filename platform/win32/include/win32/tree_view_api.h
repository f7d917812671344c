/*
 * Gives the UTF-16 class name under which tree view windows are created.
 */
#pragma once

// Tree views.

#ifdef __cplusplus
extern "C" {
#endif

#define WC_TREEVIEWW u"SysTreeView32"

#ifdef __cplusplus
}
#endif
