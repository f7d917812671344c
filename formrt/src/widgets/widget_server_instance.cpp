#include "loomrun/forms/Form.h"
#include "loomrun/widgets/WidgetServer.h"

#include <memory>

CWidgetServer& loomrun_widget_server() {
    static CWidgetServer server(std::make_unique<CLOOMRUN_Form>(nullptr));
    return server;
}
