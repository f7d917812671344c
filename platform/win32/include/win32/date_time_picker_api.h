#pragma once

// Date-time pickers.

#ifdef __cplusplus
extern "C" {
#endif

#define DATETIMEPICK_CLASSW u"SysDateTimePick32"

#ifdef __cplusplus
}
#endif
