#pragma once

#include "form_layouts.h"

#include <string>
#include <vector>

// The form base of each windowed program, as its source tree holds it.
struct ProgramFormBase {
    std::string program;
    std::string text;  // the path of its text form base
};

std::vector<ProgramFormBase> program_form_bases();
