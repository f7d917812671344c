#pragma once

#include "wizard/ews_widget.h"

#include <cstdint>
#include <memory>
#include <string>

class EWS_COTYPE_BASE;
class EWS_UDT_COTYPE;

// Picks a COM type: a VARTYPE, a pointer to a type or a user-defined type.
class EWS_COTYPE_WIDGET : public EWS_WIDGET {
public:
    EWS_COTYPE_WIDGET(EWS_SERVER& server, std::int32_t vartype);

    void help() override;
    std::string form_name() const { return "Select CoType"; }

    // A new type object for vt: a pointer to HRESULT, a user-defined type without a name or a
    // standard type.
    void set_vartype();
    bool is_ptr() const;
    bool is_udt() const;
    std::string type_name() const;
    std::string ref_type_out() const;
    // A nested dialog chooses what the pointer points to.
    void set_ref_type();
    EWS_UDT_COTYPE* udt_co_type() const;

    std::int32_t vt;
    std::shared_ptr<EWS_COTYPE_BASE> type;
};

// A dialog made with HRESULT chosen.
std::unique_ptr<EWS_COTYPE_WIDGET> make_hresult_type_dialog(EWS_SERVER& server);
