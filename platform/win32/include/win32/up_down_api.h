/*
 * Gives the UTF-16 class name under which up-down windows are created.
 */
#pragma once

// Up-down controls.

#ifdef __cplusplus
extern "C" {
#endif

#define UPDOWN_CLASSW u"msctls_updown32"

#ifdef __cplusplus
}
#endif
