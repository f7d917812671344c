#include "loomrun/forms/Form.h"
#include "loomrun/forms/WidgetsPanel.h"
#include "loomrun/widgets/ButtonControl.h"
#include "loomrun/widgets/CheckboxControl.h"
#include "loomrun/widgets/ComboboxControl.h"
#include "loomrun/widgets/DateTimePickerControl.h"
#include "loomrun/widgets/DisplayableObject.h"
#include "loomrun/widgets/EditDoubleControl.h"
#include "loomrun/widgets/EditIntControl.h"
#include "loomrun/widgets/EditStrControl.h"
#include "loomrun/widgets/EnumComboboxControl.h"
#include "loomrun/widgets/GTK_Control.h"
#include "loomrun/widgets/GroupBoxControl.h"
#include "loomrun/widgets/LabelControl.h"
#include "loomrun/widgets/ListViewControl.h"
#include "loomrun/widgets/ListboxControl.h"
#include "loomrun/widgets/PanelControl.h"
#include "loomrun/widgets/ProgressControl.h"
#include "loomrun/widgets/RadioBtnControl.h"
#include "loomrun/widgets/SubWindowControl.h"
#include "loomrun/widgets/TabsControl.h"
#include "loomrun/widgets/TrackbarControl.h"
#include "loomrun/widgets/TreeViewControl.h"
#include "loomrun/widgets/UpDownControl.h"
#include "loomrun/widgets/WidgetServer.h"

#include <memory>

namespace {

// One prototype per sign; 8 and 9, 16 and 17 are two prototypes of one class each.
void register_controls(CWidgetServer& server) {
    server.Register(1, std::make_unique<CLOOMRUN_ButtonControl>(nullptr));
    server.Register(2, std::make_unique<CLOOMRUN_LabelControl>(nullptr));
    server.Register(3, std::make_unique<CLOOMRUN_GroupBoxControl>(nullptr));
    server.Register(4, std::make_unique<CLOOMRUN_PanelControl>(nullptr));
    server.Register(5, std::make_unique<CLOOMRUN_EditIntControl>(nullptr));
    server.Register(6, std::make_unique<CLOOMRUN_TrackbarControl>(nullptr));
    server.Register(7, std::make_unique<CLOOMRUN_UpDownControl>(nullptr));
    server.Register(8, std::make_unique<CLOOMRUN_EditStrControl>(nullptr));
    server.Register(9, std::make_unique<CLOOMRUN_EditStrControl>(nullptr));
    server.Register(10, std::make_unique<CLOOMRUN_CheckboxControl>(nullptr));
    server.Register(11, std::make_unique<CLOOMRUN_RadioBtnControl>(nullptr));
    server.Register(12, std::make_unique<CLOOMRUN_TreeViewControl>(nullptr));
    server.Register(13, std::make_unique<CLOOMRUN_ListboxControl>(nullptr));
    server.Register(14, std::make_unique<CLOOMRUN_ComboboxControl>(nullptr));
    server.Register(15, std::make_unique<CLOOMRUN_ListViewControl>(nullptr));
    server.Register(16, std::make_unique<CLOOMRUN_EditDoubleControl>(nullptr));
    server.Register(17, std::make_unique<CLOOMRUN_EditDoubleControl>(nullptr));
    server.Register(18, std::make_unique<CLOOMRUN_ListboxIntControl>(nullptr));
    server.Register(19, std::make_unique<CLOOMRUN_ComboboxIntControl>(nullptr));
    server.Register(20, std::make_unique<CLOOMRUN_TabsControl>(nullptr));
    server.Register(21, std::make_unique<CLOOMRUN_ProgressControl>(nullptr));
    server.Register(22, std::make_unique<CLOOMRUN_DisplayableObject>(nullptr));
    server.Register(23, std::make_unique<CLOOMRUN_DateTimePickerControl>(nullptr));
    server.Register(24, std::make_unique<CLOOMRUN_SubWindowControl>(nullptr));
    server.Register(25, std::make_unique<CLOOMRUN_GTK_Control>(nullptr));
    server.Register(26, std::make_unique<CLOOMRUN_IntegerCheckboxControl>(nullptr));
    server.Register(27, std::make_unique<CLOOMRUN_EnumComboboxControl>(nullptr));
    server.Register(28, std::make_unique<CLOOMRUN_WidgetsPanel>(nullptr));
}

}  // namespace

CWidgetServer& loomrun_widget_server() {
    static CWidgetServer server = [] {
        CWidgetServer made(std::make_unique<CLOOMRUN_Form>(nullptr));
        register_controls(made);
        return made;
    }();
    return server;
}
