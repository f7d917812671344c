/*
 * Checks the stored form base directly, without running the wizard. Each test opens the base from
 * its text form, and the fixture closes it again. An item in it is a tree of properties found by
 * sign, one step at a time or along a path of signs; the fixture's walkers pass items, forms or
 * placed widgets to a visitor that the test supplies. Some tests hold the stored data against the
 * code that relies on it, such as registered classes and vartypes, while the last two create real
 * controls with a widget's size and font and measure whether the contents fit.
 */
#include "host_classes.h"
#include "generator/text_case.h"
#include "wizard/cotype_widget.h"

#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <corerun/corerun.hpp>

#include <loomstore.h>
#include <loomrun/signs.h>
#include <text/utf.h>

#include <commctrl.h>
#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Each sign is one step in the property tree. The arrays further down are paths of such signs,
// outermost first, and their length is passed along with them.
constexpr PropertySign link_kind = 71, link_class = 98, link_feature = 99, literal_sign = 109, widgets_sign = 51,
                       radio_group = 146, value_sign = 114, next_sign = 93, properties_sign = 44, radio_sign = 11;

std::string bytes_of(const std::string& path) {
    // Binary mode keeps line ends as they are stored, so files are compared byte for byte. A file
    // that cannot be opened gives an empty string.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The shipped base, read with the shipped name files, which windir names.
class FormBase : public ::testing::Test {
protected:
    // A constructor cannot use the ASSERT macros, so the handle is checked for null in the first
    // test.
    FormBase() : base(vlf_open_base(qn::testing::source_path(FORM_TEXT).c_str())) {}
    ~FormBase() override { vlf_close_base(base); }

    void each_item(ItemHandle item, const std::function<void(ItemHandle)>& visit) const {
        // The item is visited before its properties, which follow depth first. Position 0 ends a
        // level, so an item without properties is visited and nothing more.
        visit(item);
        for (ItemPosition p = vlf_get_first_prop_position(item); p != 0; p = vlf_get_next_prop_position(item, p))
            each_item(vlf_item_by_position(item, p), visit);
    }

    // Every form of the base with its class name.
    std::vector<std::pair<std::string, ItemHandle>> forms() const {
        std::vector<std::pair<std::string, ItemHandle>> all;
        for (ItemPosition c = vlf_get_first_class(base); c != 0; c = vlf_get_next_class(base, c)) {
            ClassEntryHandle entry = vlf_class_item(base, c);
            const std::string name = vlf_class_item_name(entry);
            // A class entry only lists its forms. The id found there, together with the class
            // name, is what fetches the form itself.
            for (ItemPosition f = vlf_get_first_class_form(entry); f != 0; f = vlf_get_next_class_form(entry, f))
                all.emplace_back(name, vlf_get_form(base, name.c_str(), vlf_class_form_item_id(vlf_class_form_item(entry, f))));
        }
        return all;
    }

    // Every widget placed on a form, with the form's class name.
    void each_widget(const std::function<void(const std::string&, ItemHandle)>& visit) const {
        for (const auto& [class_name, form] : forms()) {
            ItemHandle widgets = vlf_get_prop(form, VL_WIDGETS);
            // A form without a widget list starts at position 0 and is passed over, so the null
            // list is not walked.
            for (ItemPosition p = widgets ? vlf_get_first_prop_position(widgets) : 0; p != 0;
                 p = vlf_get_next_prop_position(widgets, p))
                visit(class_name, vlf_item_by_position(widgets, p));
        }
    }

    FormBaseHandle base;
    TempFolder folder;
};

TEST_F(FormBase, WrittenBackAsTextItIsTheSameFile) {
    ASSERT_NE(base, nullptr);
    // Asserted, so that the comparison does not go on to read a file that was not written.
    ASSERT_EQ(vlf_saveastext_base(base, folder.path("again.txt").c_str()), 1);
    // Compared whole: a difference anywhere in the 11,000 lines fails without printing them.
    EXPECT_TRUE(bytes_of(folder.path("again.txt")) == bytes_of(qn::testing::source_path(FORM_TEXT)));
}

TEST_F(FormBase, EveryFormTheWizardShowsIsThere) {
    // The numbers are those passed to shown(): the dialog tests, for instance, open a
    // CO_CLASS_WIDGET by 666. They need not follow one another, so each pair is spelled out.
    const std::vector<std::pair<const char*, int>> shown{
        {"MAIN", 1}, {"PROJECT_WIDGET", 1}, {"ROOT_WIDGET", 1}, {"CLASS_WIDGET", 3}, {"COM_CATEGORY_WIDGET", 1},
        {"COM_CATEGORY_WIDGET", 2}, {"CO_CLASS_WIDGET1", 1}, {"CO_CLASS_DISPATCHED_WIDGET1", 1},
        {"CO_CLASS_CONNECTABLE_WIDGET1", 1}, {"CO_CLASS_CONTROL_WIDGET1", 1}, {"INTERFACE_WIDGET1", 1},
        {"INTERFACE_WIDGET", 1}, {"INTERFACE_WIDGET", 2}, {"CO_CLASS_WIDGET", 1}, {"CO_CLASS_WIDGET", 2},
        {"CO_CLASS_WIDGET", 3}, {"CO_CLASS_WIDGET", 666}, {"CO_CLASS_DISPATCHED_WIDGET", 1},
        {"CO_CLASS_DISPATCHED_WIDGET", 2}, {"CO_CLASS_DISPATCHED_WIDGET", 666}, {"CO_CLASS_CONNECTABLE_WIDGET", 1},
        {"CO_CLASS_CONNECTABLE_WIDGET", 2}, {"CO_CLASS_CONNECTABLE_WIDGET", 666}, {"CO_CLASS_CONTROL_WIDGET", 1},
        {"CO_CLASS_CONTROL_WIDGET", 2}, {"CO_CLASS_CONTROL_WIDGET", 3}, {"CO_CLASS_CONTROL_WIDGET", 666},
        {"COM_DLL_WIS_WIDGET", 1}, {"GENERATING_WIDGET", 1}, {"EWS_SEL_CLUSTER_WIDGET", 1}, {"EWS_CLUSTER_WIDGET", 1},
        {"EWS_CLUSTER_WIDGET", 2}, {"EWS_SELECT_INTERFACE_WIDGET", 1}, {"EWS_METHOD_WIDGET", 1},
        {"EWS_PROPERTY_WIDGET", 1}, {"EWS_PARAM_WIDGET", 1}, {"EWS_COTYPE_WIDGET", 1}, {"EWS_GUID_WIDGET", 1}};
    for (const auto& [class_name, number] : shown)
        EXPECT_NE(vlf_get_form(base, class_name, number), nullptr) << class_name << " " << number;
}

TEST_F(FormBase, EveryChainResolvesInTheRegistry) {
    // Has to come before the lookups, since FindClass is asked for these host classes by name.
    register_host_classes();
    JNIEnv* table = get_jni_table(0);
    int links = 0;
    for (const auto& [class_name, form] : forms()) {
        each_item(form, [&](ItemHandle item) {
            ItemHandle feature = vlf_get_prop(item, link_feature);
            ItemHandle kind = vlf_get_prop(item, link_kind);
            // Only an item with both a feature and a kind is a link to check; the walk also passes
            // many other items.
            if (feature == nullptr || kind == nullptr) return;
            ++links;
            ItemHandle owner = vlf_get_prop(item, link_class);
            // A fatal assertion inside the lambda leaves only this visit, and the walk goes on
            // with the next item.
            ASSERT_NE(owner, nullptr) << class_name;
            const std::string where = class_name + ": " + vlf_get_prop_str(owner) + "." + vlf_get_prop_str(feature);
            jclass host_class = table->FindClass(vlf_get_prop_str(owner));
            ASSERT_FALSE(table->ExceptionCheck()) << where;
            // Kind P must name a method without arguments or result, signature ()V; the other
            // kinds are looked up as a field of signature I. A failed lookup shows as a pending
            // exception, not as a crash.
            if (vlf_get_prop_char(kind) == 'P')
                table->GetMethodID(host_class, vlf_get_prop_str(feature), "()V");
            else
                table->GetFieldID(host_class, vlf_get_prop_str(feature), "I");
            EXPECT_FALSE(table->ExceptionCheck()) << where;
            // An exception left pending would make the check of the next link fail as well, and
            // JNI permits few calls while one is pending.
            table->ExceptionClear();
        });
    }
    // Keeps the test from passing on nothing: if the signs no longer matched, no link would be
    // found and no lookup could fail.
    EXPECT_GT(links, 300);
}

TEST_F(FormBase, RadioValuesAreDistinctWithinAForm) {
    for (const auto& [class_name, form] : forms()) {
        ItemHandle widgets = vlf_get_prop(form, widgets_sign);
        if (widgets == nullptr) continue;
        // Buttons bound to the same feature form one group, in which each value may occur once.
        // The map is new for each form, so two forms may use the same values.
        std::map<std::string, std::set<std::string>> values_by_chain;
        for (ItemPosition p = vlf_get_first_prop_position(widgets); p != 0; p = vlf_get_next_prop_position(widgets, p)) {
            ItemHandle widget = vlf_item_by_position(widgets, p);
            if (vlf_get_item_sign(widget) != radio_sign) continue;
            // This path leads to the literal the button stands for, the next one to the feature at
            // the first link of its value chain. That first feature is the key of the group.
            const PropertySign own_value[] = {properties_sign, radio_group, value_sign, next_sign, literal_sign};
            const PropertySign bound[] = {value_sign, next_sign, link_feature};
            const std::string chain = vlf_get_prop_str(vlf_get_sub_prop(widget, bound, 3));
            const std::string value = vlf_get_simple_item_value(vlf_get_sub_prop(widget, own_value, 5));
            // insert reports false when the value is already in the set, as for a second button
            // with the same value on one chain.
            EXPECT_TRUE(values_by_chain[chain].insert(value).second) << class_name << " " << chain << " " << value;
        }
    }
}

TEST_F(FormBase, TypeDialogsRadioButtonsOfferTheWidgetsVartypes) {
    std::map<std::string, std::int32_t> offered;
    each_widget([&](const std::string& class_name, ItemHandle widget) {
        if (class_name != "EWS_COTYPE_WIDGET" || vlf_get_item_sign(widget) != radio_sign) return;
        const PropertySign title[] = {VL_PROPERTIES, VL_COMMON, VL_TITLE, VL_NEXT, VL_LITERAL};
        const PropertySign value[] = {VL_PROPERTIES, VL_RADIO, VL_VALUE, VL_NEXT, VL_LITERAL};
        // Stored under the button's title, so the result can be compared with the widget's own
        // table by name.
        offered[vlf_get_prop_str(vlf_get_sub_prop(widget, title, 5))] = vlf_get_prop_int(vlf_get_sub_prop(widget, value, 5));
    });
    std::map<std::string, std::int32_t> features;
    // The titles are upper case and map keys compare exactly, so the feature names are brought to
    // the same case.
    for (const auto& [feature, vartype] : EWS_COTYPE_WIDGET::vartype_features) features[upper_ascii(feature)] = vartype;
    // Whole maps are compared: a missing button, an extra one and a wrong vartype all fail.
    EXPECT_EQ(offered, features);
}

TEST_F(FormBase, CaptionsAndLabelsAreTheWizardsOwn) {
    std::set<std::string> literals;
    for (const auto& [class_name, form] : forms())
        each_item(form, [&](ItemHandle item) {
            // Literals with another tag are passed over, so that only those with tag 11 are read
            // as strings.
            if (vlf_get_item_sign(item) == literal_sign && vlf_get_item_tag(item) == 11)
                literals.insert(vlf_get_prop_str(item));
        });
    // The lookup is exact, spaces and ampersands included, so &Next >> and &Next>> are two entries
    // and both must occur. Captions in the base that are not listed here do not fail the test.
    for (const char* text :
         {"&Next >>", "&Next>>", "<<&Back", "&Cancel", "&Help", "&Generate", "&Ok", "&Browse...", "Project target",
          "EXE Console", "EXE Window", "DLL", "COM DLL", "Precompiled library", "Lib list:", "Simple Object",
          "Simple Object (Aggregated)", "Dispatched Object", "Connectable Object", "Control", "COM CATEGORY WIDGET",
          "CO CLASS WIDGET", "CO CLASS DISPATCHED WIDGET", "CO CLASS CONNECTABLE WIDGET", "CO CLASS CONTROL WIDGET",
          "Implemented Interfaces", "&Add...", "&Change...", "&Delete", "Default interface:", "&Set...", "TLB inside",
          "Default outgoing interface:", "CLSID:", "&Set", "PROGID:", "Reg file:", "Generating Information:", "Base",
          "Cluster:", "&New", "Avalable clusters:", "Cluster.name:", "Cluster.path:", "&Set path...", "&Add new...",
          "IID:", "&Set iid", "Implemented interface:", "Interface methods:", "&Add method...", "&Add property...",
          "Type:", "&Set type...", "Parameters:", "VT_BOOL", "VT_BSTR", "VT_CY", "VT_DECIMAL", "VT_DISPATCH",
          "VT_HRESULT", "VT_I4", "VT_I2", "VT_R8", "VT_UI1", "VT_UI8", "VT_UNKNOWN", "VT_VARIANT", "VT_VOID", "VT_PTR",
          "VT_USERDEFINED", "Set GUID", "&New!"})
        EXPECT_TRUE(literals.contains(text)) << text;
}

// The features a widget's value chain names, in their order.
std::vector<std::string> value_features(ItemHandle widget) {
    std::vector<std::string> features;
    ItemHandle value = vlf_get_prop(widget, VL_VALUE);
    // A widget without a value chain gives an empty list, as the loop then starts from null.
    for (ItemHandle link = value ? vlf_get_prop(value, VL_NEXT) : nullptr; link != nullptr;
         link = vlf_get_prop(link, VL_NEXT)) {
        // Links without a feature name are left out, so neighbours in the result need not be
        // neighbours in the chain.
        if (ItemHandle feature = vlf_get_prop(link, VL_FEATURE_NAME); feature != nullptr)
            features.push_back(vlf_get_prop_str(feature));
    }
    return features;
}

// A field shows a GUID's text: an IID's or a CLSID's out, or the GUID dialog's text.
bool shows_guid(const std::vector<std::string>& features) {
    for (std::size_t n = 0; n < features.size(); ++n) {
        if (features[n] == "guid_str") return true;
        // The feature out counts only right after iid or clsid: {"iid", "out"} matches at n = 1,
        // while out in first place has no predecessor and does not.
        if (n > 0 && features[n] == "out" && (features[n - 1] == "iid" || features[n - 1] == "clsid")) return true;
    }
    return false;
}

// The font the runtime makes for the widget: its face at its size in points.
HFONT widget_font(ItemHandle widget) {
    const PropertySign font_path[] = {VL_PROPERTIES, VL_COMMON, VL_FONT};
    ItemHandle font = vlf_get_sub_prop(widget, font_path, 3);
    LOGFONTW description{};
    const std::u16string face = text::utf8_to_utf16(vlf_get_prop_str(vlf_get_prop(font, VL_FONT_FACE)));
    // At most LF_FACESIZE - 1 units are copied, which leaves the last one at the zero it was
    // initialised with, so the face name stays terminated.
    face.copy(description.lfFaceName, LF_FACESIZE - 1);
    const HDC screen = GetDC(nullptr);
    // A negative height asks for the character height without the internal leading. Points become
    // pixels at 72 to the inch: 8 points at 96 pixels per inch give 8 * 96 / 72, rounded to 11, so
    // lfHeight is -11.
    description.lfHeight = -MulDiv(vlf_get_prop_int(vlf_get_prop(font, VL_GEOMETRY)), GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    // The caller owns the font and has to delete it once no device context or control uses it.
    return CreateFontIndirectW(&description);
}

int text_width(HDC dc, std::u16string_view text) {
    SIZE size{};
    // Measures in the font currently selected into dc, so the caller has to select the widget's
    // font first.
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    return size.cx;
}

// The widest text a GUID can have: every digit the font's widest hex digit.
std::u16string widest_guid(HDC dc) {
    const std::u16string_view digits = u"0123456789ABCDEF";
    // Digits differ in width in a proportional font, and which is widest depends on the face, so
    // they are measured one by one in the font selected into dc.
    const char16_t widest =
        *std::ranges::max_element(digits, {}, [&](char16_t digit) { return text_width(dc, {&digit, 1}); });
    std::u16string guid = u"{00000000-0000-0000-0000-000000000000}";
    // Only the 32 zeros are replaced. The braces and hyphens stay, so the text keeps the 38
    // characters of a written GUID.
    std::ranges::replace(guid, u'0', widest);
    return guid;
}

int geometry(ItemHandle item, PropertySign side) {
    // The numbers found here go unchanged to CreateWindowExW and into rectangles, so they are
    // taken as pixels.
    const PropertySign path[] = {VL_GEOMETRY, side};
    return vlf_get_prop_int(vlf_get_sub_prop(item, path, 2));
}

// An edit keeps a pixel free on either side of its text, inside its border.
constexpr int edit_text_margins = 2;

TEST_F(FormBase, GuidFieldsShowEveryGuidWhole) {
    // A child window needs a parent to be created. This one is made without WS_VISIBLE, so nothing
    // appears on the screen.
    const HWND parent = CreateWindowExW(0, u"Static", u"", WS_POPUP, 0, 0, 600, 400, nullptr, nullptr, nullptr, nullptr);
    int fields = 0;
    each_widget([&](const std::string& class_name, ItemHandle widget) {
        if (!shows_guid(value_features(widget))) return;
        ++fields;
        const PropertySign flags_path[] = {VL_PROPERTIES, VL_COMMON, VL_FLAGS};
        // The widget's own flags are used because a border or scroll bar takes its share of the
        // width and leaves a smaller client area for the text.
        const auto style = static_cast<DWORD>(vlf_get_prop_int(vlf_get_sub_prop(widget, flags_path, 3)));
        const HWND edit = CreateWindowExW(0, u"Edit", u"", style | WS_CHILD, 0, 0, geometry(widget, VL_WIDTH),
                                          geometry(widget, VL_HEIGHT), parent, nullptr, nullptr, nullptr);
        RECT client{};
        GetClientRect(edit, &client);
        const HFONT font = widget_font(widget);
        const HDC dc = GetDC(nullptr);
        const HGDIOBJ previous = SelectObject(dc, font);
        // A client rectangle starts at 0, so right is its width. With 250 pixels the widest GUID
        // may take 248.
        EXPECT_LE(text_width(dc, widest_guid(dc)) + edit_text_margins, client.right) << class_name;
        // A font cannot be deleted while it is selected into a device context, so the previous one
        // goes back first.
        SelectObject(dc, previous);
        ReleaseDC(nullptr, dc);
        DeleteObject(font);
        DestroyWindow(edit);
    });
    DestroyWindow(parent);
    // Without a lower bound the test would pass with nothing measured if shows_guid stopped
    // recognising the fields.
    EXPECT_GE(fields, 3) << "the interface page's IID, the Registry page's CLSID and the GUID dialog";
}


// The class of the form a page shows: the last link of its chain names it, else the page is a
// form of the class around it.
std::string page_class(ItemHandle page, const std::string& around) {
    std::string name = around;
    for (ItemHandle link = vlf_get_prop(page, VL_NEXT); link != nullptr; link = vlf_get_prop(link, VL_NEXT)) {
        if (ItemHandle signature = vlf_get_prop(link, VL_SIGNATURE); signature != nullptr)
            name = vlf_get_prop_str(signature);
    }
    return name;
}

// A page wider or higher than the area inside the tab control's frame covers the frame.
TEST_F(FormBase, TabPagesFitInsideTheirTabsFrame) {
    // The tab control's window class has to be registered by the common controls library before
    // CreateWindowExW can find it.
    const INITCOMMONCONTROLSEX tab_classes{sizeof(INITCOMMONCONTROLSEX), ICC_TAB_CLASSES};
    ASSERT_TRUE(InitCommonControlsEx(&tab_classes));
    const HWND parent = CreateWindowExW(0, u"Static", u"", WS_POPUP, 0, 0, 600, 400, nullptr, nullptr, nullptr, nullptr);
    int pages = 0;
    each_widget([&](const std::string& class_name, ItemHandle tabs) {
        if (vlf_get_item_sign(tabs) != VL_WIDGET_TABS) return;
        const HWND control = CreateWindowExW(0, WC_TABCONTROLW, u"", WS_CHILD, 0, 0, geometry(tabs, VL_WIDTH),
                                             geometry(tabs, VL_HEIGHT), parent, nullptr, nullptr, nullptr);
        ASSERT_NE(control, nullptr) << class_name;
        const HFONT font = widget_font(tabs);
        // Set before the area is measured: the height of the tabs follows the font, and the room
        // left for a page follows the height of the tabs.
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        const PropertySign pages_path[] = {VL_PROPERTIES, VL_PAGES, VL_WIDGETS};
        ItemHandle page_list = vlf_get_sub_prop(tabs, pages_path, 3);
        std::vector<std::pair<std::string, int>> shown;
        for (ItemPosition q = vlf_get_first_prop_position(page_list); q != 0; q = vlf_get_next_prop_position(page_list, q)) {
            ItemHandle page = vlf_item_by_position(page_list, q);
            shown.emplace_back(page_class(page, class_name), vlf_get_prop_int(vlf_get_prop(page, VL_SETTINGS)));
            TCITEMW item{};
            item.mask = TCIF_TEXT;
            // One text serves for every tab, because the control has a single row of tabs and the
            // wording does not change its height. The cast is needed since pszText is not const.
            item.pszText = const_cast<char16_t*>(u"Page");
            // The page is already in shown, so size() - 1 is its index from 0, and tabs are
            // inserted in page order.
            SendMessageW(control, TCM_INSERTITEMW, shown.size() - 1, reinterpret_cast<LPARAM>(&item));
        }
        RECT area{0, 0, geometry(tabs, VL_WIDTH), geometry(tabs, VL_HEIGHT)};
        // With FALSE the message turns the control's outer rectangle into the area that remains
        // for a page, in place.
        SendMessageW(control, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
        for (const auto& [page_class_name, number] : shown) {
            ++pages;
            ItemHandle page_form = vlf_get_form(base, page_class_name.c_str(), number);
            ASSERT_NE(page_form, nullptr) << page_class_name << " " << number;
            SCOPED_TRACE(class_name + " shows " + page_class_name + " " + std::to_string(number));
            // The adjusted rectangle no longer starts at 0, so its width and height are
            // differences and not just right and bottom.
            EXPECT_LE(geometry(page_form, VL_WIDTH), area.right - area.left);
            EXPECT_LE(geometry(page_form, VL_HEIGHT), area.bottom - area.top);
        }
        // The control goes before the font it was told to use.
        DestroyWindow(control);
        DeleteObject(font);
    });
    DestroyWindow(parent);
    // Counts the pages measured, so the test cannot pass because no tab control was found.
    EXPECT_GE(pages, 2) << "the coclass dialogs' and the interface dialog's pages";
}

}  // namespace
