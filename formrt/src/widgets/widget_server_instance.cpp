#include "loomrun/forms/Form.h"
#include "loomrun/widgets/WidgetServer.h"

CWidgetServer& loomrun_widget_server() {
    static CWidgetServer server(new CLOOMRUN_Form(nullptr));
    return server;
}
