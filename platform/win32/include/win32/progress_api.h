/*
 * Gives the UTF-16 class name under which progress bar windows are created.
 */
#pragma once

// Progress bars.

#ifdef __cplusplus
extern "C" {
#endif

#define PROGRESS_CLASSW u"msctls_progress32"

#ifdef __cplusplus
}
#endif
