/*
 * Declares the window class, styles, messages and change notification for controls that pick a
 * date or time.
 */
#pragma once

// Date-time pickers.

#ifdef __cplusplus
extern "C" {
#endif

#define DATETIMEPICK_CLASSW u"SysDateTimePick32"

// Styles.
#define DTS_UPDOWN 0x0001
#define DTS_SHOWNONE 0x0002
#define DTS_SHORTDATEFORMAT 0x0000
#define DTS_LONGDATEFORMAT 0x0004
#define DTS_SHORTDATECENTURYFORMAT 0x000C
// Includes the DTS_UPDOWN bit (0x0008 | 0x0001), so a test for that style also matches time
// pickers.
#define DTS_TIMEFORMAT 0x0009

// Messages.
#define DTM_FIRST 0x1000
#define DTM_GETSYSTEMTIME (DTM_FIRST + 1)
#define DTM_SETSYSTEMTIME (DTM_FIRST + 2)
#define DTM_SETFORMATW (DTM_FIRST + 50)

#define GDT_ERROR -1
#define GDT_VALID 0
#define GDT_NONE 1

// Notifications.
#define DTN_FIRST2 (0u - 753u)
#define DTN_DATETIMECHANGE (DTN_FIRST2 - 6)

typedef struct tagNMDATETIMECHANGE {
    NMHDR nmhdr;
    DWORD dwFlags;
    // Holds a time only when dwFlags is GDT_VALID, not GDT_NONE.
    SYSTEMTIME st;
} NMDATETIMECHANGE, *LPNMDATETIMECHANGE;

#ifdef __cplusplus
}
#endif
