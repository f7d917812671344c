#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace win32 {

// The button ids by their names in scripts (OK, CANCEL, YES ...); 0 for no button.
int box_answer_id(std::string_view name);
std::string box_answer_name(int id);
// The buttons a box of this type shows.
std::vector<int> box_buttons(UINT type);

}  // namespace win32
