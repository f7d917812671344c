#pragma once

// Common controls: the classes that exist after InitCommonControls(Ex), and image lists.

#include <windows.h>

#include "win32/common_controls_api.h"
#include "win32/image_list_api.h"
#include "win32/list_view_api.h"
#include "win32/tree_view_api.h"
#include "win32/tab_control_api.h"
#include "win32/trackbar_api.h"
#include "win32/up_down_api.h"
#include "win32/progress_api.h"
#include "win32/date_time_picker_api.h"
