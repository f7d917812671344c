#pragma once

#include "wizard/ews_widget.h"

#include "model/ews_cotype_base.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

class EWS_UDT_COTYPE;

// Picks a COM type: a VARTYPE, a pointer to a type or a user-defined type.
class EWS_COTYPE_WIDGET : public EWS_WIDGET {
public:
    EWS_COTYPE_WIDGET(EWS_SERVER& server, std::int32_t vartype);
    // A dialog made with HRESULT chosen.
    static std::unique_ptr<EWS_COTYPE_WIDGET> make_hresult(EWS_SERVER& server);

    // The VARTYPEs the radio buttons offer.
    static constexpr std::int32_t vt_bool = EWS_COTYPE_BASE::VT_BOOL;
    static constexpr std::int32_t vt_bstr = EWS_COTYPE_BASE::VT_BSTR;
    static constexpr std::int32_t vt_cy = EWS_COTYPE_BASE::VT_CY;
    static constexpr std::int32_t vt_decimal = EWS_COTYPE_BASE::VT_DECIMAL;
    static constexpr std::int32_t vt_dispatch = EWS_COTYPE_BASE::VT_DISPATCH;
    static constexpr std::int32_t vt_hresult = EWS_COTYPE_BASE::VT_HRESULT;
    static constexpr std::int32_t vt_i4 = EWS_COTYPE_BASE::VT_I4;
    static constexpr std::int32_t vt_i2 = EWS_COTYPE_BASE::VT_I2;
    static constexpr std::int32_t vt_r8 = EWS_COTYPE_BASE::VT_R8;
    static constexpr std::int32_t vt_ui1 = EWS_COTYPE_BASE::VT_UI1;
    static constexpr std::int32_t vt_ui8 = EWS_COTYPE_BASE::VT_UI8;
    static constexpr std::int32_t vt_unknown = EWS_COTYPE_BASE::VT_UNKNOWN;
    static constexpr std::int32_t vt_variant = EWS_COTYPE_BASE::VT_VARIANT;
    static constexpr std::int32_t vt_void = EWS_COTYPE_BASE::VT_VOID;
    static constexpr std::int32_t vt_ptr = EWS_COTYPE_BASE::VT_PTR;
    static constexpr std::int32_t vt_userdefined = EWS_COTYPE_BASE::VT_USERDEFINED;
    // Each of them under its feature name, in the order of the radio buttons.
    static constexpr std::array<std::pair<const char*, std::int32_t>, 16> vartype_features{{
        {"vt_bool", vt_bool}, {"vt_bstr", vt_bstr}, {"vt_cy", vt_cy}, {"vt_decimal", vt_decimal},
        {"vt_dispatch", vt_dispatch}, {"vt_hresult", vt_hresult}, {"vt_i4", vt_i4}, {"vt_i2", vt_i2},
        {"vt_r8", vt_r8}, {"vt_ui1", vt_ui1}, {"vt_ui8", vt_ui8}, {"vt_unknown", vt_unknown},
        {"vt_variant", vt_variant}, {"vt_void", vt_void}, {"vt_ptr", vt_ptr}, {"vt_userdefined", vt_userdefined},
    }};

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
