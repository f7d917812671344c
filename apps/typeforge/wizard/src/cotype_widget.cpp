/*
 * Lets the user pick a COM type and builds the matching type object. vt holds the choice and type
 * the object made from it, so set_vartype() must run after vt changes to bring them back in step.
 * A pointer's target is picked in a nested dialog of the same class.
 */
#include "wizard/cotype_widget.h"

#include "wizard/ews_server.h"

#include "model/ews_ptr_cotype.h"
#include "model/ews_std_cotype.h"
#include "model/ews_udt_cotype.h"

EWS_COTYPE_WIDGET::EWS_COTYPE_WIDGET(EWS_SERVER& server, std::int32_t vartype) : EWS_WIDGET(server), vt(vartype) {
    set_vartype();
}

std::unique_ptr<EWS_COTYPE_WIDGET> EWS_COTYPE_WIDGET::make_hresult(EWS_SERVER& server) {
    return std::make_unique<EWS_COTYPE_WIDGET>(server, vt_hresult);
}

void EWS_COTYPE_WIDGET::help() {
    run_help("select cotype.htm");
}

void EWS_COTYPE_WIDGET::set_vartype() {
    // Each call starts afresh: a pointer first refers to HRESULT and a user-defined type starts
    // empty, so details chosen before are lost.
    if (vt == EWS_COTYPE_BASE::VT_PTR)
        type = std::make_shared<EWS_PTR_COTYPE>(EWS_PTR_COTYPE::make_hresult());
    else if (vt == EWS_COTYPE_BASE::VT_USERDEFINED)
        type = std::make_shared<EWS_UDT_COTYPE>(EWS_UDT_COTYPE::make_empty());
    else
        type = std::make_shared<EWS_STD_COTYPE>(vt);
}

bool EWS_COTYPE_WIDGET::is_ptr() const {
    return dynamic_cast<const EWS_PTR_COTYPE*>(type.get()) != nullptr;
}

bool EWS_COTYPE_WIDGET::is_udt() const {
    return vt == EWS_COTYPE_BASE::VT_USERDEFINED;
}

std::string EWS_COTYPE_WIDGET::type_name() const {
    return type ? type->name() : "";
}

std::string EWS_COTYPE_WIDGET::ref_type_out() const {
    const auto* pointer = dynamic_cast<const EWS_PTR_COTYPE*>(type.get());
    return pointer && pointer->ref_type() ? pointer->ref_type()->name() : "";
}

void EWS_COTYPE_WIDGET::set_ref_type() {
    if (!is_ptr()) return;
    // The nested dialog starts from HRESULT, and its result is wrapped in a new pointer type;
    // cancelling keeps the old target.
    auto dialog = make_hresult(srv());
    if (dialog->shown(1)) type = std::make_shared<EWS_PTR_COTYPE>(dialog->type);
}

EWS_UDT_COTYPE* EWS_COTYPE_WIDGET::udt_co_type() const {
    // Null unless both vt and the object say user-defined.
    return is_udt() ? dynamic_cast<EWS_UDT_COTYPE*>(type.get()) : nullptr;
}
