/*
 * Edits a GUID as value and as text, which on_str_change() and create_new() bring back in step.
 * The constructor formats guid, so that member must be declared before guid_str.
 */
#include "wizard/guid_widget.h"

#include "wizard/ews_server.h"

EWS_GUID_WIDGET::EWS_GUID_WIDGET(EWS_SERVER& server, const GUID& value)
    : EWS_WIDGET(server), guid(value), guid_str(guid.out()) {}

void EWS_GUID_WIDGET::help() {
    run_help("set guid.htm");
}

void EWS_GUID_WIDGET::on_str_change() {
    guid.from_string(guid_str);
}

void EWS_GUID_WIDGET::create_new() {
    guid = XLNK_GUID(srv().new_guid());
    guid_str = guid.out();
}
