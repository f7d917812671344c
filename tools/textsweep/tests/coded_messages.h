#pragma once

#include "testing/temp_folder.h"

#include <string>

// textsweep's message codes, in the order of its message file.
inline constexpr const char* codes[] = {"TOOL3", "TOOL6", "TOOL4", "TOOL5", "TOOL2", "TOOL1", "inf01", "inf03",
                                        "inf12", "ARG2",  "ARG4",  "inf05", "inf09", "ARG3",  "inf06", "inf10",
                                        "inf07", "inf14", "inf13", "inf04", "inf08", "inf02", "inf11", "ARG1"};

// Each message shows its code and first two parameters, so the output tells what was reported.
inline void write_message_file(const TempFolder& folder) {
    std::string lines;
    for (const char* code : codes) lines += "{" + std::string(code) + "}\t\"" + code + " %1 %2%N\"\n";
    folder.write("textsweep.qnm", lines);
}

// A kept message, printed once as it is added; `detail` is its second parameter, the reason or
// the step of a failure.
inline std::string echoed(const std::string& code, const std::string& file, const std::string& detail = "") {
    return "\nError " + code + ": " + code + " " + file + " " + detail + "\n\n";
}
