#pragma once

#include <string>
#include <vector>

#include "resources/image_encoders.h"

namespace resources {

struct ResourceFile {
    std::string name;
    Bytes bytes;
};

// The whole work of a program that writes a library's resources: takes the folder from its one
// argument, creates it and writes the files into it. Answers the program's exit status: 0, 1
// when a file cannot be written, 2 on a wrong command line.
int write_resource_folder(int argc, char** argv, const char* program, const std::vector<ResourceFile>& files);

}  // namespace resources
