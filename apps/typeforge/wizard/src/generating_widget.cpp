/*
 * Runs the project generator when the user goes on, then shows either a success message or the
 * messages that this run added. The message list outlives a run, so next() notes its content
 * beforehand and later skips what was there.
 */
#include "wizard/generating_widget.h"

#include "wizard/ews_server.h"

#include "model/ews_project.h"

#include <formhost/vl_windows_system.h>

#include <set>

namespace {

// Asks has_list() first, so pm() is not touched while there is no list.
std::set<const MESSAGE*> listed(MESSAGE_SERVER& messages) {
    std::set<const MESSAGE*> shown;
    if (!messages.has_list()) return shown;
    for (const auto& message : messages.pm().messages()) shown.insert(message.get());
    return shown;
}

}  // namespace

GENERATING_WIDGET::GENERATING_WIDGET(EWS_SERVER& server, EWS_PROJECT& project, WISE_WIDGET* parent_page)
    : WISE_WIDGET(server), prj(project), parent_page_(parent_page) {}

void GENERATING_WIDGET::next() {
    MESSAGE_SERVER& messages = srv().messages();
    const std::set<const MESSAGE*> earlier = listed(messages);
    const int errors = prj.generate(gen_opt);
    accept();
    if (errors == 0) {
        sys().message_info(EWS_SERVER::caption, "The project temlate was successfuly generated.");
        return;
    }
    std::string text;
    for (const auto& message : messages.pm().messages()) {
        // Compared by address, so a repeat of an earlier text still shows. Two new messages are
        // joined as two lines.
        if (earlier.contains(message.get())) continue;
        if (!text.empty()) text += "\n";
        text += message->out();
    }
    sys().message_error(EWS_SERVER::caption, text);
    srv().set_exit_status(1);
}

WISE_WIDGET* GENERATING_WIDGET::parent() {
    return parent_page_;
}

void GENERATING_WIDGET::help() {
    run_help("generating.htm");
}

std::string GENERATING_WIDGET::form_name() const {
    return "Generate new project '" + prj.name() + "'";
}
