#pragma once

#include "wizard/ews_widget.h"

#include <string>

class EWS_PROJECT;

// The last page: what will be written, and "&Generate".
class GENERATING_WIDGET : public WISE_WIDGET {
public:
    GENERATING_WIDGET(EWS_SERVER& server, EWS_PROJECT& project, WISE_WIDGET* parent_page);

    // Generates the project and tells how it went: the completion box, or the errors met on
    // the way, which also make the program end with status 1.
    void next() override;
    WISE_WIDGET* parent() override;
    void help() override;
    std::string form_name() const;

    EWS_PROJECT& prj;
    // The generation options handed to the project; no page sets them.
    int gen_opt = 0;

private:
    WISE_WIDGET* parent_page_;
};
