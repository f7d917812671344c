#pragma once

#include "wizard/ews_widget.h"

#include "model/xlnk_guid.h"

#include <string>

// Edits a copy of a GUID as text, or makes a new one.
class EWS_GUID_WIDGET : public EWS_WIDGET {
public:
    EWS_GUID_WIDGET(EWS_SERVER& server, const GUID& value);

    void help() override;
    // The GUID takes the edited text's value when it parses.
    void on_str_change();
    void create_new();

    XLNK_GUID guid;
    std::string guid_str;
};
