// Bases and items as deep as the store allows, through every format and every operation that
// walks them; and what the readers refuse, the saves refuse to write.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CMemoryFile.h"
#include "base_listing.h"
#include "loomstore.h"
#include "owned_base.h"
#include "store_handles.h"
#include "testing/temp_folder.h"

namespace {

constexpr ValueKind ordered = 1;
constexpr ValueKind sorted = 2;
constexpr ValueKind string_kind = 11;
constexpr PropertySign anchor_sign = 150;
constexpr PropertySign reference_sign = 151;
// Containers stand at most at this level below the form root; forms stand at 1.
constexpr int32_t deepest_level = 1000;

// Ordered containers one inside the other, from the level below `top`'s down to `bottom`, with
// a text in the last; answers the last.
ItemHandle chain(ItemHandle top, int32_t top_level, int32_t bottom) {
    ItemHandle container = top;
    for (int32_t level = top_level + 1; level <= bottom; ++level)
        container = vlf_add_property(container, ordered, level, nullptr);
    vlf_add_property(container, string_kind, 1, "bottom");
    return container;
}

// Follows the one container each container holds down to one that holds none, counting levels.
ItemHandle bottom_of(ItemHandle container, int32_t& level) {
    for (;;) {
        ItemHandle inner = nullptr;
        for (ItemPosition p = vlf_get_first_prop_position(container); p && !inner;
             p = vlf_get_next_prop_position(container, p))
            if (vlf_get_item_tag(vlf_item_by_position(container, p)) == ordered)
                inner = vlf_item_by_position(container, p);
        if (!inner) return container;
        container = inner;
        ++level;
    }
}

// A copy made for the test, given back to the store's allocator when the test is done.
using OwnedItem = std::unique_ptr<loomstore::stobject>;

struct Format {
    const char* name;
    const char* file;
    int32_t (*save)(FormBaseHandle, const char*);
};

const Format formats[] = {
    {"binary", "deep.vlf", vlf_saveas_base},
    {"text", "deep.txt", vlf_saveastext_base},
    {"XML", "deep.xml", vlf_saveasxml_base},
};

// Every save fails and leaves the files as they were.
void expect_no_format_saves(FormBaseHandle base, const TempFolder& folder, const std::vector<std::string>& entries) {
    for (const Format& format : formats) {
        SCOPED_TRACE(format.name);
        const std::string old_bytes = folder.read(format.file);
        EXPECT_EQ(format.save(base, folder.path(format.file).c_str()), 0);
        EXPECT_EQ(folder.read(format.file), old_bytes);
        EXPECT_EQ(folder.entries(), entries);
    }
}

TEST(Nesting, DeepestBaseSavesReopensClonesAndClosesInEveryFormat) {
    TempFolder folder;
    OwnedBase base(vlf_new_base("P", 0xEFFE));
    chain(vlf_add_form(base.get(), "A", 1, "Deep"), 1, deepest_level);
    const std::string listing = base_listing(base.get());
    for (const Format& format : formats) {
        SCOPED_TRACE(format.name);
        ASSERT_EQ(format.save(base.get(), folder.path(format.file).c_str()), 1);
        OwnedBase reopened(vlf_open_base(folder.path(format.file).c_str()));
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(base_listing(reopened.get()), listing);
        OwnedItem copy(item_of(vlf_clone_prop(vlf_get_form(reopened.get(), "A", 1))));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(item_listing(handle_of(copy.get())), item_listing(vlf_get_form(reopened.get(), "A", 1)));
    }
}

// A tree that no base holds stands as a form does, so the longest chain it may hold is as long
// as a form's, and travels as a single-item record.
TEST(Nesting, LongestChainTravelsAsARecordClonesAndGoes) {
    OwnedItem top(item_of(vlf_create_property(sorted, 7, nullptr)));
    chain(handle_of(top.get()), 1, deepest_level);
    loomstore::CMemoryFile stream(4096);
    vlf_write_prop(handle_of(stream), handle_of(top.get()));
    stream.Seek(0);
    OwnedItem read(item_of(vlf_read_prop(handle_of(stream))));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(item_listing(handle_of(read.get())), item_listing(handle_of(top.get())));
    OwnedItem copy(item_of(vlf_clone_prop(handle_of(top.get()))));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(item_listing(handle_of(copy.get())), item_listing(handle_of(top.get())));
}

// The form root holds its forms a level above where a record holds its item, so a record of a
// form root with a chain as deep as a base allows would not read back: nothing is written.
TEST(Nesting, RecordThatWouldNotReadBackIsNotWritten) {
    OwnedBase base(vlf_new_base("P", 0xEFFE));
    chain(vlf_add_form(base.get(), "A", 1, "Deep"), 1, deepest_level);
    loomstore::CMemoryFile stream(16);
    vlf_write_prop(handle_of(stream), vlf_get_form(base.get(), "A", 1));
    const std::size_t form_record = stream.Length();
    ASSERT_GT(form_record, 0u);
    vlf_write_prop(handle_of(stream), vlf_get_form_root(base.get()));
    EXPECT_EQ(stream.Length(), form_record);
}

// Readers refuse a container beyond the deepest level, and only that, alike in every format.
TEST(Nesting, EveryReaderTakesTheDeepestContainerAndRefusesOneDeeper) {
    const auto text_file = [](int32_t bottom) {
        std::string lines =
            "\"Viewloom text resource file\"\r\nText Form Version = 1\r\nProject type = -268566498\r\n"
            "Project name = \"P\"\r\nCustom data = 0\r\nFirst Form Id = 10001\r\nClass \"A\"\r\n"
            "Form 1\r\nAlias = \"\"\r\n";
        for (int32_t level = 2; level <= bottom; ++level) lines += "Unknown signature (1; 1)\r\n";
        for (int32_t level = 1; level <= bottom; ++level) lines += "end\r\n";
        return lines + "end -- A\r\n";
    };
    const auto xml_file = [](int32_t bottom) {
        std::string text =
            "<?xml version='1.0' encoding='UTF-8' ?>\r\n<VL><xml_version int=\"1\"/>"
            "<project_type int=\"-268566498\"/><project_name str=\"P\"/><custom_data int=\"0\"/>"
            "<first_form_signature int=\"10001\"/><class name=\"A\">"
            "<form alias=\"\" formID=\"1\" tag=\"2\" type=\"10001\">";
        for (int32_t level = 2; level <= bottom; ++level) text += "<gadget tag=\"1\" type=\"1\">";
        for (int32_t level = 2; level <= bottom; ++level) text += "</gadget>";
        return text + "</form></class></VL>\r\n";
    };
    const auto binary_file = [](int32_t bottom) {
        std::string bytes;
        const auto int32 = [&](int32_t value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); };
        const auto text = [&](const std::string& value) {
            int32(static_cast<int32_t>(value.size()));
            bytes += value;
        };
        const auto container = [&](int8_t tag, int32_t sign) {
            bytes.push_back(static_cast<char>(tag));
            int32(sign);
        };
        text("Viewloom resource file\n");
        int32(-268566498);
        text("P");
        int32(0);
        // The class server: the next sign, class A with form 1 of sign 10001.
        for (const int32_t field : {10002, 1, 1}) int32(field);
        text("A");
        int32(1);
        int32(10001);
        text("");
        int32(1);
        container(2, 10001);
        for (int32_t level = 2; level <= bottom; ++level) {
            int32(1);
            container(1, 1);
        }
        int32(0);
        return bytes;
    };
    const struct {
        const char* format;
        std::string (*file)(int32_t);
    } readers[] = {{"binary", +binary_file}, {"text", +text_file}, {"XML", +xml_file}};
    TempFolder folder;
    for (const auto& reader : readers) {
        for (const int32_t bottom : {deepest_level, deepest_level + 1}) {
            SCOPED_TRACE(std::string(reader.format) + " to level " + std::to_string(bottom));
            folder.write("deep", reader.file(bottom));
            OwnedBase opened(vlf_open_base(folder.path("deep").c_str()));
            EXPECT_EQ(opened != nullptr, bottom == deepest_level);
        }
    }
}

// An expansion copies an anchored list behind each reference to it, deeper than the list
// stands; when the copies nest too deep, no format saves the base, and the old file stays.
TEST(Nesting, SavesRefuseCopiesAnExpansionNestedTooDeep) {
    TempFolder folder;
    OwnedBase base(vlf_new_base("P", 0xEFFE));
    vlf_set_current_base(base.get());
    ItemHandle form = vlf_add_form(base.get(), "A", 1, "");
    ItemHandle anchored = vlf_add_property(form, ordered, 60, nullptr);
    vlf_add_anchor(vlf_add_property(anchored, string_kind, anchor_sign, "deep"));
    chain(vlf_add_property(anchored, ordered, 3, nullptr), 3, deepest_level);
    ItemHandle lower = vlf_add_property(vlf_add_property(form, ordered, 61, nullptr), ordered, 1, nullptr);
    vlf_add_reference(vlf_add_property(lower, string_kind, reference_sign, "deep"));
    for (const Format& format : formats) ASSERT_EQ(format.save(base.get(), folder.path(format.file).c_str()), 1);
    const auto entries = folder.entries();

    vlf_expand_anchors_referenceses();
    ASSERT_EQ(vlf_get_children_count(lower), 2);

    expect_no_format_saves(base.get(), folder, entries);
    vlf_collapse_anchors_references();
    EXPECT_EQ(vlf_saveas_base(base.get(), folder.path("deep.vlf").c_str()), 1);
}

// Copying a list into the deepest container of its own chain doubles the chain, past any limit
// a save allows: the chain is copied and deleted, and its base closed, without the walks
// descending the machine's stack, while no format saves it.
TEST(Nesting, ChainThatCopiesMadeFarTooDeepIsClonedDeletedAndClosedButNotSaved) {
    constexpr int32_t longest = 200'000;
    TempFolder folder;
    OwnedBase base(vlf_new_base("P", 0xEFFE));
    vlf_set_current_base(base.get());
    ItemHandle list = vlf_add_property(vlf_add_form(base.get(), "A", 1, ""), ordered, 60, nullptr);
    ItemHandle head = vlf_add_property(list, ordered, 3, nullptr);
    ItemHandle deepest = chain(head, 3, deepest_level);
    int32_t depth = deepest_level;
    for (const Format& format : formats) ASSERT_EQ(format.save(base.get(), folder.path(format.file).c_str()), 1);
    const auto entries = folder.entries();
    while (depth < longest) {
        ASSERT_EQ(vlf_copy_actions_without_anchor(list, deepest), 1);
        deepest = bottom_of(deepest, depth);
    }
    expect_no_format_saves(base.get(), folder, entries);
    OwnedItem copy(item_of(vlf_clone_prop(head)));
    ASSERT_NE(copy, nullptr);
    copy.reset();
    vlf_delete_property(head);
    EXPECT_EQ(vlf_get_children_count(list), 0);
}

// Forms whose class is gone stay in the base but not in a text file, which then says it holds
// no form, as its reader requires of a file without forms.
TEST(Nesting, TextFileOfABaseWhoseFormsHaveNoClassOpens) {
    TempFolder folder;
    OwnedBase base(vlf_new_base("P", 0xEFFE));
    vlf_add_form(base.get(), "A", 1, "");
    vlf_remove_class(base.get(), "A");
    ASSERT_EQ(vlf_saveastext_base(base.get(), folder.path("base.txt").c_str()), 1);
    OwnedBase reopened(vlf_open_base(folder.path("base.txt").c_str()));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(vlf_get_class_count(reopened.get()), 0);
}

}  // namespace
