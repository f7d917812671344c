#include <gtest/gtest.h>

#include <string>

#include "../base_listing.h"
#include "../owned_base.h"
#include "loomstore.h"

namespace {

// The base both text files describe, one through the names of its name files, the other
// through Unknown titles alone.
std::string described_base() {
    OwnedBase base(vlf_new_base("Demo", 0xEFFE));
    ItemHandle form = vlf_add_form(base.get(), "A", 1, "Main");
    vlf_add_property(form, 10, 7, "-5");
    vlf_add_property(form, 14, 11, "0.1234567");
    ItemHandle widgets = vlf_add_property(form, 1, 51, nullptr);
    ItemHandle button = vlf_add_property(widgets, 2, 1, nullptr);
    vlf_add_property(button, 11, 8, "OK");
    return base_listing(base.get());
}

TEST(EmbeddedTextFormBase, OpensAsTheProgramResourceOfItsType) {
    const std::string expected = described_base();
    for (const char* type : {"NAMED.VLF", "PLAIN.VLF"}) {
        SCOPED_TRACE(type);
        OwnedBase base(vlf_open_base(type));
        ASSERT_TRUE(base);
        EXPECT_EQ(vlf_is_text_base(base.get()), 0);
        EXPECT_EQ(base_listing(base.get()), expected);
    }
}

}  // namespace
