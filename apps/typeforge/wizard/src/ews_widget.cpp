/*
 * Gives dialogs an accepted-or-not result, folder browsing and help, and moves wizard pages
 * forward through child() and back through parent().
 */
#include "wizard/ews_widget.h"

#include "wizard/ews_server.h"
#include "wizard/help_server.h"

#include <formhost/vl_windows_system.h>

std::optional<std::string> EWS_WIDGET::browse_folder() {
    const std::string current = EWS_SERVER::fs().current_folder();
    return sys().get_browse_folder_name(reinterpret_cast<HWND>(static_cast<std::intptr_t>(sys_id)), "Select Directory",
                                        current, VL_WINDOWS_SYSTEM::bif_const().bif_returnonlyfsdirs);
}

bool EWS_WIDGET::shown(int form_number) {
    display(form_number);
    return data_was_accepted;
}

void EWS_WIDGET::run_help(const char* document) const {
    srv_.hlp().run_help(document);
}

void WISE_WIDGET::next() {
    if (!is_valid()) return;
    // accept() comes before child(), since the next page may depend on accepted data; a null child
    // opens no further page.
    accept();
    if (WISE_WIDGET* page = child()) page->activate(1);
}

void WISE_WIDGET::back() {
    // Going back skips the validity check, so an incomplete page can be left.
    cancel();
    if (WISE_WIDGET* page = parent()) page->activate(1);
}
