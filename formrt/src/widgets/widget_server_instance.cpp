/*
 * Creates the widget server on first use and fills it with one prototype object for each widget
 * sign. loomrun_widget_server keeps the server in the runtime state, so later calls get the same
 * object and the registration runs once for it. The form's prototype goes in through the server's
 * constructor, and the controls follow through register_controls. A new kind of control needs its
 * header above and a Register call with a sign of its own.
 */
#include "loomrun/forms/Form.h"
#include "loomrun/forms/WidgetsPanel.h"
#include "loomrun/signs.h"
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
#include "loomrun/runtime_state.h"

#include <memory>

namespace {

// One prototype per sign; the two signs of the string edit and of the double edit are two
// prototypes of one class each.
void register_controls(CWidgetServer& server) {
    // Ownership of each prototype passes to the server. The constructors used here are all called
    // with null, so a control's constructor has to cope with that and cannot rely on its argument.
    server.Register(VL_WIDGET_BUTTON, std::make_unique<CLOOMRUN_ButtonControl>(nullptr));
    server.Register(VL_WIDGET_LABEL, std::make_unique<CLOOMRUN_LabelControl>(nullptr));
    server.Register(VL_WIDGET_GROUP_BOX, std::make_unique<CLOOMRUN_GroupBoxControl>(nullptr));
    server.Register(VL_WIDGET_PANEL, std::make_unique<CLOOMRUN_PanelControl>(nullptr));
    server.Register(VL_WIDGET_INTEGER_EDIT, std::make_unique<CLOOMRUN_EditIntControl>(nullptr));
    server.Register(VL_WIDGET_TRACKBAR, std::make_unique<CLOOMRUN_TrackbarControl>(nullptr));
    server.Register(VL_WIDGET_UP_DOWN, std::make_unique<CLOOMRUN_UpDownControl>(nullptr));
    server.Register(VL_WIDGET_STRING_EDIT, std::make_unique<CLOOMRUN_EditStrControl>(nullptr));
    // A second object of the class registered just above: a unique_ptr has one owner, so two signs
    // cannot share one prototype.
    server.Register(VL_WIDGET_TEXT_EDIT, std::make_unique<CLOOMRUN_EditStrControl>(nullptr));
    server.Register(VL_WIDGET_CHECK_BOX, std::make_unique<CLOOMRUN_CheckboxControl>(nullptr));
    server.Register(VL_WIDGET_RADIO_BUTTON, std::make_unique<CLOOMRUN_RadioBtnControl>(nullptr));
    server.Register(VL_WIDGET_TREE_VIEW, std::make_unique<CLOOMRUN_TreeViewControl>(nullptr));
    server.Register(VL_WIDGET_LIST_BOX, std::make_unique<CLOOMRUN_ListboxControl>(nullptr));
    server.Register(VL_WIDGET_COMBO_BOX, std::make_unique<CLOOMRUN_ComboboxControl>(nullptr));
    server.Register(VL_WIDGET_LIST_VIEW, std::make_unique<CLOOMRUN_ListViewControl>(nullptr));
    server.Register(VL_WIDGET_DOUBLE_EDIT, std::make_unique<CLOOMRUN_EditDoubleControl>(nullptr));
    server.Register(VL_WIDGET_REAL_EDIT, std::make_unique<CLOOMRUN_EditDoubleControl>(nullptr));
    // The integer list box is a class of its own beside CLOOMRUN_ListboxControl, as the integer
    // combo box and the integer check box are beside theirs. No header is named after these three;
    // their declarations come in through the includes above.
    server.Register(VL_WIDGET_INTEGER_LIST_BOX, std::make_unique<CLOOMRUN_ListboxIntControl>(nullptr));
    server.Register(VL_WIDGET_INTEGER_COMBO_BOX, std::make_unique<CLOOMRUN_ComboboxIntControl>(nullptr));
    server.Register(VL_WIDGET_TABS, std::make_unique<CLOOMRUN_TabsControl>(nullptr));
    server.Register(VL_WIDGET_PROGRESS_BAR, std::make_unique<CLOOMRUN_ProgressControl>(nullptr));
    server.Register(VL_WIDGET_DISPLAYABLE_OBJECT, std::make_unique<CLOOMRUN_DisplayableObject>(nullptr));
    server.Register(VL_WIDGET_DATE_TIME_PICKER, std::make_unique<CLOOMRUN_DateTimePickerControl>(nullptr));
    server.Register(VL_WIDGET_SUB_WINDOW, std::make_unique<CLOOMRUN_SubWindowControl>(nullptr));
    // The class name does not show it, but this is the prototype behind the splitter sign.
    server.Register(VL_WIDGET_SPLITTER, std::make_unique<CLOOMRUN_GTK_Control>(nullptr));
    server.Register(VL_WIDGET_INTEGER_CHECK_BOX, std::make_unique<CLOOMRUN_IntegerCheckboxControl>(nullptr));
    server.Register(VL_WIDGET_ENUM_COMBO_BOX, std::make_unique<CLOOMRUN_EnumComboboxControl>(nullptr));
    // The page is a panel class from the forms headers, registered here like a control; the form
    // itself is not in this list.
    server.Register(VL_WIDGET_PAGE, std::make_unique<CLOOMRUN_WidgetsPanel>(nullptr));
}

}  // namespace

CWidgetServer& loomrun_widget_server() {
    // Bound by reference, so that the assignment below fills the slot in the runtime state and not
    // a local copy.
    std::unique_ptr<CWidgetServer>& server = loomrun_state().widget_server;
    if (!server) {
        // The slot is filled before the controls are registered, so a constructor asking for the
        // server in the meantime would get this one instead of starting a second.
        server = std::make_unique<CWidgetServer>(std::make_unique<CLOOMRUN_Form>(nullptr));
        register_controls(*server);
    }
    // The state keeps ownership; callers may use the reference only as long as the state holds
    // this server.
    return *server;
}
