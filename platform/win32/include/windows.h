/*
 * Gives Win32 code its base types, resource-id macros and message box flags, with C linkage when
 * compiled as C++. The API headers are included after the typedefs, so they can use them.
 */
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifndef __cplusplus
#include <uchar.h>
#endif

#include "win32/export.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef unsigned char BYTE;
typedef unsigned short WORD;
typedef uint32_t DWORD;
/* A fixed 32 bits, since plain long is 64 bits wide on most 64-bit Unix systems. */
typedef int32_t LONG;
typedef int BOOL;
typedef unsigned int UINT;
typedef int INT;
typedef char16_t WCHAR;

typedef char* LPSTR;
typedef const char* LPCSTR;
typedef WCHAR* LPWSTR;
typedef const WCHAR* LPCWSTR;
typedef void* LPVOID;

typedef void* HANDLE;
typedef HANDLE* PHANDLE;
typedef struct HINSTANCE__* HINSTANCE;
typedef HINSTANCE HMODULE;
typedef struct HRSRC__* HRSRC;
typedef HANDLE HGLOBAL;

#define FALSE 0
#define TRUE 1

#define IS_INTRESOURCE(r) ((((uintptr_t)(r)) >> 16) == 0)
/* The cast to WORD keeps the low 16 bits, so id 65537 becomes 1. */
#define MAKEINTRESOURCEA(i) ((LPSTR)(uintptr_t)(WORD)(i))
#define MAKEINTRESOURCEW(i) ((LPWSTR)(uintptr_t)(WORD)(i))

#define MB_OK 0x00000000u
#define MB_ICONHAND 0x00000010u
#define MB_ICONQUESTION 0x00000020u
#define MB_ICONEXCLAMATION 0x00000030u
#define MB_ICONASTERISK 0x00000040u

QN_WIN32_API BOOL MessageBeep(UINT type);

#ifdef __cplusplus
}
#endif

#include "win32/kernel_api.h"

#include "win32/window_api.h"
#include "win32/graphics_api.h"
#include "win32/controls_api.h"
