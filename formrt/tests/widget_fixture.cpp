/*
 * Builds the world the widget tests run in: a PANEL class registered with the runtime, one panel
 * object, a form in the test's base, a window, and a widget server shared by the process. The
 * writing helpers put items, links and handlers into the base; contain(), clone() and create()
 * then turn items into widgets. These come from the server's prototypes and get their item and
 * host object before their window is created. The fixture keeps ownership of containers and loose
 * widgets, so the pointers it hands out are valid until the test ends.
 */
#include "widget_fixture.h"

#include "chain_base.h"
#include "test_widgets.h"

#include "loomrun/binding.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/WidgetServer.h"
#include "loomrun/widgets/widget_signs.h"

#include "text/utf.h"

#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>

namespace {

CWidgetServer& test_server() {
    static CWidgetServer server(std::make_unique<TestStaticWidget>(nullptr));
    // The initializer of a local static runs once, on the first call, so the test widgets are
    // registered a single time however many tests ask for the server.
    static const bool registered = [] {
        register_test_widgets(server);
        return true;
    }();
    (void)registered;
    return server;
}

}  // namespace

void register_panel_host() {
    // Every fixture calls this from its constructor; the local static keeps the class from being
    // defined again. Links find attributes and routines by the names given here, so a renamed one
    // breaks the tests that write it.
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
                         // valid turns true with the third step, which gives loops a condition
                         // that their own body fulfils.
                         p.valid = p.steps >= 3;
                     })
            .routine("fail", [](Panel&) { throw std::runtime_error("out of order"); })
            .routine("fail_once",
                     [](Panel& p) {
                         // The counter drops on each call, even when nothing is thrown. With
                         // failures_left at 1 the first call throws and the next one counts a
                         // step.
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

WidgetTest::WidgetTest() : FormBaseTest("widgets") {
    // PANEL has to be known to the runtime before a handle is taken for the panel.
    register_panel_host();
    object = corerun::handle_of(panel);
    form = vlf_add_form(base, "PANEL", 1, "Main");
    window = CreateWindowExW(0, u"Static", u"Form", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                             nullptr, nullptr, nullptr);
}

WidgetTest::~WidgetTest() {
    // Destroying the window also destroys its child controls, while the widget objects they lead
    // back to are still alive. Loose widgets go next, before the containers, because one of them
    // may have been given a container it does not belong to.
    DestroyWindow(window);
    widgets_.clear();
    containers_.clear();
}

ItemHandle WidgetTest::add_widget(PropertySign sign, const char* title) {
    ItemHandle item = add_widget_item(form, sign, {10, 20, 100, 24}, 0);
    if (title != nullptr)
        literal(ensure(ensure(ensure(item, VL_PROPERTIES), VL_COMMON), VL_TITLE), VL_NEXT, String, title);
    return item;
}

ItemHandle WidgetTest::link(ItemHandle holder, PropertySign sign, char kind, const char* feature) {
    // The qualified name is needed: this overload hides the one in the base, which also takes the
    // class name.
    return BaseWriting::link(holder, sign, kind, feature, "PANEL");
}

ItemHandle WidgetTest::dynamic(ItemHandle widget_item, PropertySign sign, char kind, const char* feature, bool bound) {
    ItemHandle holder = ensure(ensure(ensure(ensure(widget_item, VL_PROPERTIES), VL_COMMON), VL_DYNAMIC_PROPERTIES),
                               sign);
    // An unbound override simply lacks the flag; its chain is written either way.
    if (bound) set_bool(holder, VL_DYNAMIC, true);
    link(holder, VL_NEXT, kind, feature);
    return holder;
}

ItemHandle WidgetTest::call(ItemHandle action_list, const char* feature) {
    return link(action_list, 1, 'P', feature);
}

ItemHandle WidgetTest::exception_handler(ItemHandle widget_item, const char* message) {
    ItemHandle handler = ensure(widget_item, VL_ON_EXCEPTION);
    set_bool(handler, VL_HANDLER_ENABLED, true);
    // Without a message nothing is written for it, which is how tests get a handler that declines.
    // Callers add a mode or actions to the returned item.
    if (message != nullptr) literal(ensure(handler, VL_MESSAGE), VL_NEXT, VL_KIND_STRING, message);
    return handler;
}

TestContainer* WidgetTest::contain(const std::vector<Child>& children, HWND parent) {
    // The container sits on the heap behind a unique_ptr, so this pointer survives growth of the
    // vector when a test asks for more containers.
    auto* container = containers_.emplace_back(std::make_unique<TestContainer>(env)).get();
    container->SetHostObject(object);
    std::vector<std::unique_ptr<CLOOMRUN_AbstractWidget>> widgets;
    for (const Child& child : children) {
        CLOOMRUN_AbstractWidget& widget = *widgets.emplace_back(test_server().GetPrototype(child.sign)->Clone(env));
        widget.set_widget_item(child.item);
        widget.SetHostObject(object);
    }
    container->adopt(std::move(widgets));
    // The container's window must exist first, because the children are created inside it. EXPECT
    // is used since ASSERT cannot return from a function with a result.
    EXPECT_TRUE(container->Create(parent != nullptr ? parent : window, 1));
    for (int index = 0; index < container->child_count(); ++index)
        EXPECT_TRUE(container->child(index)->Create(container->window(), 100 + index));
    return container;
}

CLOOMRUN_AbstractWidget* WidgetTest::clone(ItemHandle item, int32_t sign) {
    // Held by the fixture and not by a container, so such a widget has no place in a list.
    CLOOMRUN_AbstractWidget* widget = widgets_.emplace_back(test_server().GetPrototype(sign)->Clone(env)).get();
    widget->set_widget_item(item);
    widget->SetHostObject(object);
    return widget;
}

CLOOMRUN_AbstractWidget* WidgetTest::create(ItemHandle item, int32_t sign, int child_id) {
    CLOOMRUN_AbstractWidget* widget = clone(item, sign);
    EXPECT_TRUE(widget->Create(window, child_id));
    return widget;
}

std::string WidgetTest::window_text(HWND target) {
    // The extra character is room for the terminating null that GetWindowTextW writes. Its result
    // excludes the null, so "Hello" takes a buffer of 6 and is cut back to 5, and an empty title
    // gives an empty string.
    std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(target)) + 1, u'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(target, text.data(), static_cast<int>(text.size()))));
    return text::utf16_to_utf8(text);
}
