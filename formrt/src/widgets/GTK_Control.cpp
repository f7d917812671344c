/*
 * Puts a form's child widgets into the cells of a grid window and passes host updates on to them.
 * Create makes the window, sends it the bands, and then creates each child and hands its window
 * over by message, so the grid does the positioning. Window messages come to splitter_procedure
 * first and go on to the grid unless the widget gave an answer other than 0. The splitter has no
 * value of its own; refreshes and a new host object are passed to the children.
 */
#include "loomrun/widgets/GTK_Control.h"

#include "loomrun/CTracer.h"
#include "loomrun/forms/Form.h"
#include "loomrun/runtime_state.h"
#include "loomrun/widgets/WidgetServer.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/gtk_window.h"
#include "loomrun/widgets/widget_failures.h"

#include "forms/form_assertions.h"
#include "forms/item_children.h"
#include "host_table.h"

#include <memory>
#include <string>

namespace {

// The place of a cell the form base leaves without a column or a row: its child stays where its
// own geometry puts it.
constexpr int32_t outside_the_bands = -1;

}  // namespace

CLOOMRUN_GTK_Control::CLOOMRUN_GTK_Control(JNIEnv* host_table) : CLOOMRUN_AbstractContainer(host_table) {
    set_window_class(u"GTKWindowClass");
}

// The clone takes over nothing but the host table; its item, container and host object are set
// afterwards, as CreateCells does for the children.
std::unique_ptr<CLOOMRUN_AbstractWidget> CLOOMRUN_GTK_Control::Clone(JNIEnv* host_table) const {
    return std::make_unique<CLOOMRUN_GTK_Control>(host_table);
}

const char16_t* CLOOMRUN_GTK_Control::GetTypeName() { return u"Splitter"; }

HostValue CLOOMRUN_GTK_Control::GetBoundValue() { return zero_value(); }

jobject CLOOMRUN_GTK_Control::GetBoundReference() { return nullptr; }

bool CLOOMRUN_GTK_Control::ReadProperties() {
    if (!CLOOMRUN_AbstractContainer::ReadProperties()) return false;
    // The class has to be registered before a window of it can be created, so this is done ahead
    // of Create.
    register_gtk_window_class(loomrun_module(), 1);
    return true;
}

// The order matters: the bands must exist before the children are placed, because the grid ignores
// a cell outside its bands. Refreshing waits for a second loop, so that OnCreate has been run for
// all the children by then.
bool CLOOMRUN_GTK_Control::Create(HWND parent, int child_id) {
    if (!CreateWidgetWindow(parent, child_id)) return false;
    SubclassWindow(&splitter_procedure);
    SendBands(VL_SPLITTER_COLUMNS, GTKM_SETCOLUMN, GTKM_ADDCOLUMN);
    SendBands(VL_SPLITTER_ROWS, GTKM_SETROW, GTKM_ADDROW);
    CreateCells();
    for (const auto& each : children_) run_widget_step([&] { each->OnCreate(); });
    for (const auto& each : children_) run_widget_step([&] { each->Refresh(nullptr); });
    return true;
}

// A new grid already has one column and one row, so the first item overwrites band 0 and the
// others are appended. Three column items thus give one set and two adds, and three columns. An
// empty list leaves the grid's default band.
void CLOOMRUN_GTK_Control::SendBands(PropertySign list, UINT set_message, UINT add_message) {
    bool first = true;
    for (ItemHandle item : children_of(GetProp(widget_item(), list))) {
        GTKBand band{GetPropInt(GetProp(item, VL_BAND_MINIMUM), gtk_default_band.minimum),
                     GetPropInt(GetProp(item, VL_BAND_SIZE), gtk_default_band.size), -1};
        // The band is a local variable; SendMessageW returns only after the grid has handled the
        // message, so the pointer holds for long enough.
        SendMessageW(window(), first ? set_message : add_message, 0, reinterpret_cast<LPARAM>(&band));
        first = false;
    }
}

// A cell that is occupied or outside the bands keeps its child where the child's own geometry
// puts it; a child of an unknown sign is left out, and the next one takes the next id.
void CLOOMRUN_GTK_Control::CreateCells() {
    const std::vector<ItemHandle> cells = children_of(GetProp(widget_item(), VL_SPLITTER_CELLS));
    children_.reserve(cells.size());
    for (std::size_t index = 0; index < cells.size(); ++index) {
        ItemHandle cell_item = cells[index];
        // A missing column or row becomes -1, which the grid turns down, so the child is not
        // moved.
        GTKCell cell{GetPropInt(GetProp(cell_item, VL_CELL_COLUMN), outside_the_bands),
                     GetPropInt(GetProp(cell_item, VL_CELL_ROW), outside_the_bands)};
        ItemHandle item = vlf_item_by_position(cell_item, cell_widget_position);
        if (item == nullptr) {
            // Cells are counted from 1 in the report: index 0 is cell 1.
            ReportMissingItem("the widget of cell " + std::to_string(index + 1));
            continue;
        }
        const PropertySign sign = vlf_get_item_sign(item);
        CLOOMRUN_AbstractWidget* prototype = loomrun_widget_server().GetPrototype(sign);
        if (prototype == nullptr) {
            form_assertion(host_table(), ("OpenForm: Unknown child control " + std::to_string(sign)).c_str());
            continue;
        }
        // The server's prototype stays untouched; children_ owns the clone, and the raw pointer
        // stays good because the vector holds it by unique_ptr.
        CLOOMRUN_AbstractWidget* child = children_.emplace_back(prototype->Clone(host_table())).get();
        // Item, container and host object are set before Create, so that they are there while the
        // child makes its window.
        child->set_widget_item(item);
        child->set_container(this);
        child->SetHostObject(host_object());
        // The new child is already in the list, hence the - 1: the first one gets first_child_id
        // itself.
        const int id = first_child_id + child_count() - 1;
        run_widget_step([&] { child->Create(window(), id); });
        SendMessageW(window(), GTKM_PLACECHILD, reinterpret_cast<WPARAM>(child->window()),
                     reinterpret_cast<LPARAM>(&cell));
    }
}

// The splitter's own procedure goes in front of the grid's; what the widget does not answer
// reaches the grid.
LRESULT CALLBACK CLOOMRUN_GTK_Control::splitter_procedure(HWND window, UINT message, WPARAM wparam,
                                                          LPARAM lparam) {
    auto* splitter = static_cast<CLOOMRUN_GTK_Control*>(widget_of_window(window));
    if (splitter == nullptr) return 1;
    // The grid's procedure is fetched before ForgetWindow or a handler runs, since the call at the
    // end still needs it.
    const WNDPROC grid = splitter->previous_window_procedure();
    if (message == WM_VL_FORM_SHOWN) {
        run_widget_step([&] { splitter->OnShow(); });
        return 0;
    }
    if (message == WM_DESTROY) {
        // The widget lets go of its window, but the message still goes on to the grid for its own
        // cleanup.
        splitter->ForgetWindow();
    } else {
        LRESULT answer = 0;
        run_widget_step([&] { answer = splitter->WindowProc(message, wparam, lparam); });
        // An answer of 0 counts as unhandled, so a widget cannot keep a message from the grid by
        // returning 0.
        if (answer != 0) return answer;
    }
    return CallWindowProcW(grid, window, message, wparam, lparam);
}

bool CLOOMRUN_GTK_Control::UpdateFromHost(CLOOMRUN_AbstractWidget* cause) {
    if (window() == nullptr) return false;
    WaitCursor wait;
    trace_line("=== Gtk Update started ===");
    RefreshChildren(cause, false);
    trace_line("--- Gtk Update finished ---");
    return true;
}

// The splitter shows no object of its own: only a null object is its own.
bool CLOOMRUN_GTK_Control::UpdateForObject(jobject object, bool force) {
    const bool refreshed = RefreshChildrenForObject(object == nullptr, object, force,
                                                    u"Failed to get the reference object for the splitter widget");
    if (refreshed) DispatchPaints();
    return refreshed;
}

void CLOOMRUN_GTK_Control::SetHostObject(HostObject object) {
    CLOOMRUN_AbstractContainer::SetHostObject(object);
    // Children made later do not miss the object, as CreateCells gives them the current one.
    for (const auto& each : children_) each->SetHostObject(object);
}

void CLOOMRUN_GTK_Control::ShowValidationError(const char16_t* text) {
    CLOOMRUN_Form* form = GetForm();
    // Without a form the box is shown with no owner window.
    show_validation_error_box(form != nullptr ? form->window() : nullptr, text);
}

void CLOOMRUN_GTK_Control::MarkInvalid(const char16_t* text, bool beep) {
    CLOOMRUN_Form* form = GetForm();
    if (form == nullptr) return;
    if (form->invalid_widget() != nullptr) form_assertion(host_table(), "Invalid widget already assigned");
    form->PostInvalidNotice(this, text, beep);
}
