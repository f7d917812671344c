#pragma once

// The project builds with hidden visibility; what libwin32 offers is marked for export.
#define QN_WIN32_API __attribute__((visibility("default")))
