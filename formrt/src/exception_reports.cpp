#include "loomrun/JavaXCP.h"
#include "loomrun/exception_information.h"

#include "host_table.h"

#include "text/utf.h"

#include <windows.h>

namespace {

int report_box(const char* text, UINT buttons) {
    return MessageBoxW(nullptr, text::utf8_to_utf16(text).c_str(), u"Unhandled exception",
                       MB_SETFOREGROUND | MB_TASKMODAL | MB_ICONERROR | buttons);
}

}  // namespace

void CDescriptionException::Report() { report_box(GetText(), MB_OK); }

// An Eiffel host writes an exception file that tells more than the routine's name.
void CRoutineCallException::Report() {
    if (env_ == nullptr || !is_eiffel_host(env_)) {
        report_box(GetText(), MB_OK);
        return;
    }
    if (report_box(GetText(), MB_YESNO) == IDYES) show_exception_information();
}
