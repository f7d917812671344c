/*
 * Shows the start page of the wizard and hands its project on to the project page. The bitmap
 * comes from the running program's own file.
 */
#include "wizard/main_page.h"

#include "wizard/ews_server.h"
#include "wizard/project_widget.h"

#include "model/ews_project.h"

#include "text/utf.h"

#include <windows.h>

namespace {

std::string program_path() {
    std::u16string path(4096, u'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // Cuts the buffer to the characters written; a failed call returns 0 and leaves an empty path.
    path.resize(length);
    return text::utf16_to_utf8(path);
}

}  // namespace

MAIN::MAIN(EWS_SERVER& server) : WISE_WIDGET(server), prj(*server.make<EWS_PROJECT>(server)) {}

void MAIN::make() {
    add_resource_file("VLF1");
    bmp.rc_load_i(program_path(), 1);
    activate(1);
}

WISE_WIDGET* MAIN::child() {
    return srv().make<PROJECT_WIDGET>(srv(), prj).get();
}

void MAIN::help() {
    run_help("create new project.htm");
}

std::string MAIN::form_name() const {
    return "Create New Project";
}
