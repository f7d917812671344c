#pragma once

#include <loomstore.h>

#include <string>

// What every display call does first: the class name takes '/' for every '.'; the first call
// makes the tracer, the common controls, the resource library and the cursors. An empty
// library or a form that no base holds ends the process after a box. Answers the form item.
ItemHandle find_form_for_display(std::string& class_name, int form_number);
