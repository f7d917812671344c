#pragma once

#include "model/ews_type_base.h"

#include <string>

// A COM type given by its Automation VARTYPE code.
class EWS_COTYPE_BASE : public EWS_TYPE_BASE {
public:
    static constexpr int VT_EMPTY = 0;
    static constexpr int VT_NULL = 1;
    static constexpr int VT_I2 = 2;
    static constexpr int VT_I4 = 3;
    static constexpr int VT_R4 = 4;
    static constexpr int VT_R8 = 5;
    static constexpr int VT_CY = 6;
    static constexpr int VT_DATE = 7;
    static constexpr int VT_BSTR = 8;
    static constexpr int VT_DISPATCH = 9;
    static constexpr int VT_ERROR = 10;
    static constexpr int VT_BOOL = 11;
    static constexpr int VT_VARIANT = 12;
    static constexpr int VT_UNKNOWN = 13;
    static constexpr int VT_DECIMAL = 14;
    static constexpr int VT_I1 = 16;
    static constexpr int VT_UI1 = 17;
    static constexpr int VT_UI2 = 18;
    static constexpr int VT_UI4 = 19;
    static constexpr int VT_I8 = 20;
    static constexpr int VT_UI8 = 21;
    static constexpr int VT_INT = 22;
    static constexpr int VT_UINT = 23;
    static constexpr int VT_VOID = 24;
    static constexpr int VT_HRESULT = 25;
    static constexpr int VT_PTR = 26;
    static constexpr int VT_SAFEARRAY = 27;
    static constexpr int VT_CARRAY = 28;
    static constexpr int VT_USERDEFINED = 29;
    static constexpr int VT_LPSTR = 30;
    static constexpr int VT_LPWSTR = 31;
    static constexpr int VT_RECORD = 36;
    static constexpr int VT_INT_PTR = 37;
    static constexpr int VT_UINT_PTR = 38;

    virtual int vt() const = 0;
    // The symbolic name of vt, such as VT_I4; a code without one in decimal.
    std::string vt_out() const;
    bool is_valid() const override;
    // The binding library holds every COM type.
    void generate() override;
};
