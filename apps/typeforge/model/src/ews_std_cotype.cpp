/*
 * Maps a COM variant type code to the Eiffel type name used in generated text.
 */
#include "model/ews_std_cotype.h"

#include <map>

EWS_STD_COTYPE::EWS_STD_COTYPE(int vt) : vt_(vt) {}

EWS_STD_COTYPE EWS_STD_COTYPE::make_hresult() {
    return EWS_STD_COTYPE(VT_HRESULT);
}

int EWS_STD_COTYPE::vt() const {
    return vt_;
}

// Several codes give one name, and types compare by name, so VT_R8 and VT_DATE count as equal
// types: both are DOUBLE. Entries starting with two dashes read as comments in Eiffel and so
// supply no usable type there.
std::string EWS_STD_COTYPE::name() const {
    // Signed and unsigned codes of one width share a class, as the binding library has one.
    static const std::map<int, std::string> names{
        {VT_I2, "RTS_SHORT_INTEGER"},
        {VT_I4, "INTEGER"},
        {VT_R4, "REAL"},
        {VT_R8, "DOUBLE"},
        {VT_CY, "XLNK_CURRENCY"},
        {VT_DATE, "DOUBLE"},
        {VT_BSTR, "XLNK_BSTR"},
        {VT_DISPATCH, "expanded XLNK_CLIENT_IDISPATCH"},
        {VT_ERROR, "INTEGER"},
        {VT_BOOL, "XLNK_VARIANT_BOOL"},
        {VT_VARIANT, "expanded XLNK_VARIANT"},
        {VT_UNKNOWN, "expanded XLNK_CLIENT_IUNKNOWN"},
        {VT_DECIMAL, "XLNK_DECIMAL"},
        {VT_I1, "CHARACTER"},
        {VT_UI1, "CHARACTER"},
        {VT_UI2, "RTS_SHORT_INTEGER"},
        {VT_UI4, "INTEGER"},
        {VT_I8, "RTS_UINTEGER_8"},
        {VT_UI8, "RTS_UINTEGER_8"},
        {VT_INT, "INTEGER"},
        {VT_UINT, "INTEGER"},
        {VT_VOID, "--void"},
        {VT_HRESULT, "XLNK_HRESULT"},
        {VT_PTR, "POINTER"},
        {VT_SAFEARRAY, "--SAFEARRAY"},
        {VT_CARRAY, "--CARRAY"},
        {VT_USERDEFINED, "--VT_USERDEFINED"},
        {VT_LPSTR, "POINTER"},
        {VT_LPWSTR, "POINTER"},
    };
    // A code missing from the table, such as 0 for VT_EMPTY, gives the marker text "<<NULL>>" and
    // no error.
    auto found = names.find(vt_);
    return found == names.end() ? "<<NULL>>" : found->second;
}
