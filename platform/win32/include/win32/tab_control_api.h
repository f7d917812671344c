#pragma once

// Tab controls.

#ifdef __cplusplus
extern "C" {
#endif

#define WC_TABCONTROLW u"SysTabControl32"

#ifdef __cplusplus
}
#endif
