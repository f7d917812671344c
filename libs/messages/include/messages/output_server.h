#pragma once

#include "messages/project_output.h"

// Gives a class the program's output object. The program owns that object and hands it over.
class OUTPUT_SERVER {
public:
    // `po` must outlive this object.
    explicit OUTPUT_SERVER(PROJECT_OUTPUT& po);

    PROJECT_OUTPUT& po() const;

private:
    PROJECT_OUTPUT& po_;
};
