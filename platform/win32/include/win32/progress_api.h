/*
 * Constants and the range structure for driving a progress bar by window messages, usable from C
 * and C++.
 */
#pragma once

// Progress bars.

#ifdef __cplusplus
extern "C" {
#endif

#define PROGRESS_CLASSW u"msctls_progress32"

// Styles.
#define PBS_SMOOTH 0x01
#define PBS_VERTICAL 0x04

// Messages.
#define PBM_SETRANGE (WM_USER + 1)
#define PBM_SETPOS (WM_USER + 2)
#define PBM_DELTAPOS (WM_USER + 3)
#define PBM_SETSTEP (WM_USER + 4)
#define PBM_STEPIT (WM_USER + 5)
// Carries full int limits in wparam and lparam; PBM_SETRANGE packs both into lparam's 16-bit
// words.
#define PBM_SETRANGE32 (WM_USER + 6)
#define PBM_GETRANGE (WM_USER + 7)
#define PBM_GETPOS (WM_USER + 8)
#define PBM_SETBARCOLOR (WM_USER + 9)
#define PBM_SETBKCOLOR 0x2001

typedef struct {
    int iLow;
    int iHigh;
} PBRANGE, *PPBRANGE;

#ifdef __cplusplus
}
#endif
