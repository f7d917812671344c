/*
 * Supplies shared behaviour for COM types: a readable name for the variant type code, and defaults
 * for types that need no generation and count as valid.
 */
#include "model/ews_cotype_base.h"

#include <map>

std::string EWS_COTYPE_BASE::vt_out() const {
    // Built once, on the first call, and shared by all types.
    static const std::map<int, std::string> names{
        {VT_EMPTY, "VT_EMPTY"},       {VT_NULL, "VT_NULL"},         {VT_I2, "VT_I2"},
        {VT_I4, "VT_I4"},             {VT_R4, "VT_R4"},             {VT_R8, "VT_R8"},
        {VT_CY, "VT_CY"},             {VT_DATE, "VT_DATE"},         {VT_BSTR, "VT_BSTR"},
        {VT_DISPATCH, "VT_DISPATCH"}, {VT_ERROR, "VT_ERROR"},       {VT_BOOL, "VT_BOOL"},
        {VT_VARIANT, "VT_VARIANT"},   {VT_UNKNOWN, "VT_UNKNOWN"},   {VT_DECIMAL, "VT_DECIMAL"},
        {VT_I1, "VT_I1"},             {VT_UI1, "VT_UI1"},           {VT_UI2, "VT_UI2"},
        {VT_UI4, "VT_UI4"},           {VT_I8, "VT_I8"},             {VT_UI8, "VT_UI8"},
        {VT_INT, "VT_INT"},           {VT_UINT, "VT_UINT"},         {VT_VOID, "VT_VOID"},
        {VT_HRESULT, "VT_HRESULT"},   {VT_PTR, "VT_PTR"},           {VT_SAFEARRAY, "VT_SAFEARRAY"},
        {VT_CARRAY, "VT_CARRAY"},     {VT_USERDEFINED, "VT_USERDEFINED"}, {VT_LPSTR, "VT_LPSTR"},
        {VT_LPWSTR, "VT_LPWSTR"},     {VT_RECORD, "VT_RECORD"},     {VT_INT_PTR, "VT_INT_PTR"},
        {VT_UINT_PTR, "VT_UINT_PTR"},
    };
    auto found = names.find(vt());
    // The lookup is exact, so a code outside the table comes back as decimal text. VT_I4 combined
    // with the by-reference flag, 0x4003, gives "16387".
    return found == names.end() ? std::to_string(vt()) : found->second;
}

void EWS_COTYPE_BASE::generate() {}

bool EWS_COTYPE_BASE::is_valid() const {
    return true;
}
