// A C++ host program of the form runtime's host side: shows form 1 of DEMO_PAGE, or the form
// the argument names, from the form base it carries as resource VLF1, and then prints
// "accepted=<true|false> area=<left>,<top>,<right>,<bottom> hwnd=<set|0>" of the page and its
// picture.

#include "demo_page.h"
#include "form_argument.h"

#include <cstdio>

int main(int argument_count, char** arguments) {
    int form = 1;
    if (!read_form_argument(argument_count, arguments, form)) {
        std::fprintf(stderr, "usage: pagehost [form number]\n");
        return 2;
    }
    register_demo_page();
    DEMO_PAGE page;
    page.add_resource_file("VLF1");
    page.display(form);
    const VL_RECT& area = page.picture.area;
    std::printf("accepted=%s area=%d,%d,%d,%d hwnd=%s\n", page.data_was_accepted ? "true" : "false",
                static_cast<int>(area.left), static_cast<int>(area.top), static_cast<int>(area.right),
                static_cast<int>(area.bottom), page.picture.hwnd != 0 ? "set" : "0");
    return 0;
}
