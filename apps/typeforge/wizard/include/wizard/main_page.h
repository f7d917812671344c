#pragma once

#include "wizard/bmp_widget.h"
#include "wizard/ews_widget.h"

#include <memory>
#include <string>

class EWS_PROJECT;

// The start page: the picture and the way into the project page.
class MAIN : public WISE_WIDGET {
public:
    explicit MAIN(EWS_SERVER& server);

    // Registers the program's form base, loads the picture from the program's own module and
    // shows the start page; returns when the last page has closed.
    void make();

    WISE_WIDGET* child() override;
    void help() override;
    std::string form_name() const;

    EWS_PROJECT& prj;
    BMP_WIDGET bmp;
};
