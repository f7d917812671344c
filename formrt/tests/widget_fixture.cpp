#include "widget_fixture.h"

#include "chain_base.h"
#include "test_widgets.h"

#include "loomrun/binding.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/WidgetServer.h"
#include "loomrun/widgets/widget_signs.h"

#include "text/utf.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace {

CWidgetServer& test_server() {
    static CWidgetServer server(new TestStaticWidget(nullptr));
    static const bool registered = [] {
        register_test_widgets(server);
        return true;
    }();
    (void)registered;
    return server;
}

}  // namespace

void register_panel_host() {
    static const bool registered = [] {
        corerun::define<Panel>("PANEL")
            .attribute("visible", &Panel::visible)
            .attribute("enabled", &Panel::enabled)
            .attribute("valid", &Panel::valid)
            .attribute("flag", &Panel::flag)
            .attribute("title", &Panel::title)
            .attribute("text", &Panel::text)
            .attribute("message", &Panel::message)
            .attribute("number", &Panel::number)
            .attribute("steps", &Panel::steps)
            .routine("step", [](Panel& p) { ++p.steps; })
            .routine("count_up",
                     [](Panel& p) {
                         ++p.steps;
                         p.valid = p.steps >= 3;
                     })
            .routine("fail", [](Panel&) { throw std::runtime_error("out of order"); })
            .routine("fail_once",
                     [](Panel& p) {
                         if (p.failures_left-- > 0) throw std::runtime_error("try again");
                         ++p.steps;
                     })
            .routine("note_double_click", [](Panel& p) { p.notes.emplace_back("double click"); })
            .routine("note_update", [](Panel& p) { p.notes.emplace_back("update"); })
            .routine("broken", [](Panel&) -> bool { throw std::runtime_error("broken"); })
            .routine("note_cursor",
                     [](Panel& p) { p.hourglass_seen.push_back(GetCursor() == LoadCursorW(nullptr, IDC_WAIT)); });
        return true;
    }();
    (void)registered;
}

WidgetTest::WidgetTest() {
    register_panel_host();
    object = corerun::handle_of(panel);
    corerun::set_strict(true);
    previous_sink_ = corerun::set_report_sink([this](std::string_view line) { reports_.emplace_back(line); });
    loomrun_clear_exception();
    base = vlf_new_base("widgets", 0);
    form = vlf_add_form(base, "PANEL", 1, "Main");
    window = CreateWindowExW(0, u"Static", u"Form", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                             nullptr, nullptr, nullptr);
}

WidgetTest::~WidgetTest() {
    DestroyWindow(window);
    widgets_.clear();
    containers_.clear();
    vlf_close_base(base);
    loomrun_clear_exception();
    corerun::set_report_sink(previous_sink_);
    corerun::set_strict(false);
    EXPECT_THAT(reports_, ::testing::IsEmpty());
}

ItemHandle WidgetTest::ensure(ItemHandle parent, PropertySign sign) {
    ItemHandle found = vlf_get_prop(parent, sign);
    return found != nullptr ? found : vlf_add_property(parent, Ordered, sign, nullptr);
}

void WidgetTest::set_int(ItemHandle holder, PropertySign sign, int32_t value) {
    ItemHandle item = vlf_get_prop(holder, sign);
    if (item == nullptr) item = vlf_add_property(holder, Integer, sign, nullptr);
    vlf_set_prop_int(item, value);
}

void WidgetTest::set_bool(ItemHandle holder, PropertySign sign, bool value) {
    ItemHandle item = vlf_get_prop(holder, sign);
    if (item == nullptr) item = vlf_add_property(holder, Boolean, sign, nullptr);
    vlf_set_prop_boo(item, value ? 1 : 0);
}

ItemHandle WidgetTest::add_widget(PropertySign sign, const char* title) {
    ItemHandle item = vlf_add_property(ensure(form, VL_WIDGETS), Ordered, sign, nullptr);
    ItemHandle geometry = ensure(item, VL_GEOMETRY);
    set_int(geometry, VL_X, 10);
    set_int(geometry, VL_Y, 20);
    set_int(geometry, VL_WIDTH, 100);
    set_int(geometry, VL_HEIGHT, 24);
    ItemHandle common = ensure(ensure(item, VL_PROPERTIES), VL_COMMON);
    set_int(common, VL_STYLE, 0);
    set_int(common, VL_EX_STYLE, 0);
    set_int(common, VL_COLOUR, 0x40000000);
    ItemHandle font = ensure(common, VL_FONT);
    vlf_add_property(font, String, VL_FONT_FACE, "Sans");
    set_int(font, VL_STYLE, 0);
    set_int(font, VL_FONT_SIZE, 10);
    set_int(font, VL_COLOUR, 0x40000000);
    if (title != nullptr) literal(ensure(common, VL_TITLE), VL_NEXT, String, title);
    return item;
}

ItemHandle WidgetTest::link(ItemHandle holder, PropertySign sign, char kind, const char* feature) {
    ItemHandle first = vlf_add_property(holder, Ordered, sign, nullptr);
    const char letter[] = {kind, 0};
    vlf_add_property(first, Character, VL_KIND, letter);
    vlf_add_property(first, String, VL_FEATURE_NAME, feature);
    vlf_add_property(first, String, VL_CLASS_NAME, "PANEL");
    return first;
}

ItemHandle WidgetTest::literal(ItemHandle holder, PropertySign sign, ValueKind kind, const char* text, char letter) {
    ItemHandle first = vlf_add_property(holder, Ordered, sign, nullptr);
    const char kind_letter[] = {letter, 0};
    vlf_add_property(first, Character, VL_KIND, kind_letter);
    ChainBase::literal(first, static_cast<StoreKind>(kind), text);
    return first;
}

ItemHandle WidgetTest::dynamic(ItemHandle widget_item, PropertySign sign, char kind, const char* feature, bool bound) {
    ItemHandle holder = ensure(ensure(ensure(ensure(widget_item, VL_PROPERTIES), VL_COMMON), VL_DYNAMIC_PROPERTIES),
                               sign);
    if (bound) set_bool(holder, VL_DYNAMIC, true);
    link(holder, VL_NEXT, kind, feature);
    return holder;
}

ItemHandle WidgetTest::condition(ItemHandle widget_item, PropertySign sign) {
    return ensure(ensure(ensure(widget_item, VL_EVENTS), VL_CONDITIONS), sign);
}

ItemHandle WidgetTest::event(ItemHandle widget_item, PropertySign group, PropertySign sign) {
    return ensure(ensure(ensure(widget_item, VL_EVENTS), group), sign);
}

ItemHandle WidgetTest::call(ItemHandle action_list, const char* feature) {
    return link(action_list, 1, 'P', feature);
}

TestContainer* WidgetTest::contain(const std::vector<Child>& children, HWND parent) {
    auto* container = containers_.emplace_back(std::make_unique<TestContainer>(env)).get();
    container->SetHostObject(object);
    std::vector<CLOOMRUN_AbstractWidget*> widgets;
    for (const Child& child : children) {
        CLOOMRUN_AbstractWidget* widget = test_server().GetPrototype(child.sign)->Clone(env);
        widget->set_widget_item(child.item);
        widget->SetHostObject(object);
        widgets.push_back(widget);
    }
    container->adopt(widgets);
    EXPECT_TRUE(container->Create(parent != nullptr ? parent : window, 1));
    for (std::size_t index = 0; index < widgets.size(); ++index)
        EXPECT_TRUE(widgets[index]->Create(container->window(), 100 + static_cast<int>(index)));
    return container;
}

CLOOMRUN_AbstractWidget* WidgetTest::clone(ItemHandle item, int32_t sign) {
    CLOOMRUN_AbstractWidget* widget = test_server().GetPrototype(sign)->Clone(env);
    widgets_.emplace_back(widget);
    widget->set_widget_item(item);
    widget->SetHostObject(object);
    return widget;
}

CLOOMRUN_AbstractWidget* WidgetTest::create(ItemHandle item, int32_t sign, int child_id) {
    CLOOMRUN_AbstractWidget* widget = clone(item, sign);
    EXPECT_TRUE(widget->Create(window, child_id));
    return widget;
}

std::string WidgetTest::utf8(const char16_t* text) {
    return text == nullptr ? std::string("<null>") : text::utf16_to_utf8(text);
}

std::string WidgetTest::window_text(HWND target) {
    std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(target)) + 1, u'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(target, text.data(), static_cast<int>(text.size()))));
    return text::utf16_to_utf8(text);
}
