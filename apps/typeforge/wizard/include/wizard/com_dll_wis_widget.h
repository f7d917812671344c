#pragma once

#include "wizard/ews_widget.h"
#include "wizard/shown_list.h"

#include "model/ews_coclass.h"

#include <corerun/array.hpp>

#include <cstdint>
#include <memory>
#include <string>

class CO_CLASS_WIDGET;
class EWS_COM_DLL_ROOT_CLASS;
class EWS_ROOT_CLASS;

// The coclasses a COM server implements, added, changed and deleted through dialogs.
class COM_DLL_WIS_WIDGET : public WISE_WIDGET {
public:
    COM_DLL_WIS_WIDGET(EWS_SERVER& server, const std::shared_ptr<EWS_ROOT_CLASS>& root_class, WISE_WIDGET* parent_page);

    bool is_valid() override;
    WISE_WIDGET* child() override;
    WISE_WIDGET* parent() override;
    void help() override;
    std::string form_name() const;

    corerun::Array<EWS_COCLASS*>* coclasses();
    bool can_change() const;
    void add_coclass();
    // Edits a shallow copy, which takes the coclass's place when the dialog is accepted.
    void change_coclass();
    void delete_coclass();

    std::shared_ptr<EWS_COM_DLL_ROOT_CLASS> root;
    std::int32_t selected_item = 0;

private:
    // The dialog of the copy's class; a control's shows the categories it has.
    std::unique_ptr<CO_CLASS_WIDGET> change_dialog(const std::shared_ptr<EWS_COCLASS>& copy);

    WISE_WIDGET* parent_page_;
    ShownList<EWS_COCLASS> coclasses_;
};
