/*
 * Gives the UTF-16 class name under which trackbar windows are created.
 */
#pragma once

// Trackbars.

#ifdef __cplusplus
extern "C" {
#endif

#define TRACKBAR_CLASSW u"msctls_trackbar32"

#ifdef __cplusplus
}
#endif
