/*
 * Checks the names and codes of the COM type classes and how types compare. A table covers the
 * standard codes, nested pointers show how names are composed, and the last test pins the
 * case-blind comparison that the types inherit.
 */
#include "model/ews_ptr_cotype.h"
#include "model/ews_std_cotype.h"
#include "model/ews_type_new.h"
#include "model/ews_udt_cotype.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct VtCase {
    int vt;
    std::string name;
    std::string vt_out;
};

TEST(EwsStdCotype, NamesEveryVartypeCode) {
    // The codes are plain numbers, so the table also pins the values behind the VT_ constants. The
    // two texts are independent: 36 has a code name but no Eiffel name, while 15, 32 and 40 have
    // neither and print as their number.
    const std::vector<VtCase> cases{
        {0, "<<NULL>>", "VT_EMPTY"},
        {1, "<<NULL>>", "VT_NULL"},
        {2, "RTS_SHORT_INTEGER", "VT_I2"},
        {3, "INTEGER", "VT_I4"},
        {4, "REAL", "VT_R4"},
        {5, "DOUBLE", "VT_R8"},
        {6, "XLNK_CURRENCY", "VT_CY"},
        {7, "DOUBLE", "VT_DATE"},
        {8, "XLNK_BSTR", "VT_BSTR"},
        {9, "expanded XLNK_CLIENT_IDISPATCH", "VT_DISPATCH"},
        {10, "INTEGER", "VT_ERROR"},
        {11, "XLNK_VARIANT_BOOL", "VT_BOOL"},
        {12, "expanded XLNK_VARIANT", "VT_VARIANT"},
        {13, "expanded XLNK_CLIENT_IUNKNOWN", "VT_UNKNOWN"},
        {14, "XLNK_DECIMAL", "VT_DECIMAL"},
        {15, "<<NULL>>", "15"},
        {16, "CHARACTER", "VT_I1"},
        {17, "CHARACTER", "VT_UI1"},
        {18, "RTS_SHORT_INTEGER", "VT_UI2"},
        {19, "INTEGER", "VT_UI4"},
        {20, "RTS_UINTEGER_8", "VT_I8"},
        {21, "RTS_UINTEGER_8", "VT_UI8"},
        {22, "INTEGER", "VT_INT"},
        {23, "INTEGER", "VT_UINT"},
        {24, "--void", "VT_VOID"},
        {25, "XLNK_HRESULT", "VT_HRESULT"},
        {26, "POINTER", "VT_PTR"},
        {27, "--SAFEARRAY", "VT_SAFEARRAY"},
        {28, "--CARRAY", "VT_CARRAY"},
        {29, "--VT_USERDEFINED", "VT_USERDEFINED"},
        {30, "POINTER", "VT_LPSTR"},
        {31, "POINTER", "VT_LPWSTR"},
        {32, "<<NULL>>", "32"},
        {36, "<<NULL>>", "VT_RECORD"},
        {40, "<<NULL>>", "40"},
    };
    for (const auto& c : cases) {
        // Adds the code to a failure message, since all the cases share the same expectations.
        SCOPED_TRACE(c.vt);
        const EWS_STD_COTYPE type(c.vt);
        EXPECT_EQ(type.name(), c.name);
        EXPECT_EQ(type.vt_out(), c.vt_out);
        EXPECT_EQ(type.vt(), c.vt);
    }
    EXPECT_EQ(EWS_STD_COTYPE::make_hresult().name(), "XLNK_HRESULT");
}

TEST(EwsCotypes, PointerAndUserDefinedTypes) {
    auto integer = std::make_shared<EWS_STD_COTYPE>(EWS_COTYPE_BASE::VT_I4);
    // The inner pointer is passed as a shared pointer to a type, so it gets wrapped and not
    // copied, which produces the two nested brackets in the name.
    const EWS_PTR_COTYPE pointer_to_pointer(std::make_shared<EWS_PTR_COTYPE>(integer));
    EXPECT_EQ(pointer_to_pointer.name(), "expanded XLNK_PTR [expanded XLNK_PTR [INTEGER]]");
    EXPECT_EQ(pointer_to_pointer.vt(), EWS_COTYPE_BASE::VT_PTR);
    // A null target and make_hresult must agree, as both rest on the constructor's fallback.
    EXPECT_EQ(EWS_PTR_COTYPE(nullptr).name(), "expanded XLNK_PTR [XLNK_HRESULT]");
    EXPECT_EQ(EWS_PTR_COTYPE::make_hresult().name(), "expanded XLNK_PTR [XLNK_HRESULT]");

    const EWS_UDT_COTYPE udt("MyStruct");
    EXPECT_EQ(udt.name(), "MyStruct");
    EXPECT_EQ(udt.vt(), 29);
    EXPECT_EQ(EWS_UDT_COTYPE::make_empty().name(), "");
}

TEST(EwsTypeBase, ComparesByUpperCasedName) {
    // The codes differ, yet both types are named INTEGER, and the name alone decides equality.
    EXPECT_TRUE(EWS_STD_COTYPE(EWS_COTYPE_BASE::VT_I4) == EWS_STD_COTYPE(EWS_COTYPE_BASE::VT_UI4));
    EXPECT_TRUE(EWS_TYPE_NEW("Foo") == EWS_TYPE_NEW("FOO"));
    EXPECT_FALSE(EWS_TYPE_NEW("Foo") == EWS_TYPE_NEW("Bar"));
    // Passes only with case folding: ABC comes before ABD, whereas by raw character codes the
    // lower-case a (97) would sort after the upper-case A (65).
    EXPECT_TRUE(EWS_TYPE_NEW("abc") < EWS_TYPE_NEW("ABD"));
    EXPECT_EQ(EWS_TYPE_NEW("xlnk_bstr").comparable_name(), "XLNK_BSTR");
}

}  // namespace
