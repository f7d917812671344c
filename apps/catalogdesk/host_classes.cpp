#include "host_classes.h"

#include "catalogdesk.h"

#include <formhost/host_classes.h>

#include <corerun/corerun.hpp>

namespace {

// A void name crosses the table as the empty string.
std::optional<std::string> void_if_empty(const std::string& name) {
    return name.empty() ? std::nullopt : std::optional<std::string>(name);
}

const MESSAGE_TYPE_DSC* held_type(CATALOGDESK& desk, const TypeAdapter* type) {
    return type != nullptr ? desk.mb().find_type(type->name) : nullptr;
}

void define_catalogdesk() {
    using D = CATALOGDESK;
    corerun::define<D, DISPLAYABLE>("CATALOGDESK")
        .attribute("is_changed", &D::is_changed)
        .attribute("message_code_file_name", &D::message_code_file_name)
        .attribute("message_text_file_name", &D::message_text_file_name)
        .attribute("nm_code", &D::nm_code)
        .attribute("nm_name", &D::nm_name)
        .attribute("nm_text", &D::nm_text)
        .attribute("nm_type_index", &D::nm_type_index)
        .attribute("edited_text", &D::edited_text)
        .attribute("selected_message_index", &D::selected_message_index)
        .attribute("sort_by_mode", &D::sort_by_mode)
        .attribute("selected_message_dsc", [](D& d) { return d.selected_message_dsc; },
                   [](D& d, MessageAdapter* m) { d.selected_message_dsc = m; })
        .attribute("selected_message", [](D& d) { return d.selected_message; },
                   [](D& d, MessageEntryAdapter* m) { d.selected_message = m; })
        .attribute("src_file_name", [](D& d) { return d.src_file_name().value_or(""); })
        .attribute("sort_by_code", [](D&) { return D::sort_by_code; })
        .attribute("sort_by_name", [](D&) { return D::sort_by_name; })
        .attribute("sort_by_type", [](D&) { return D::sort_by_type; })
        .attribute("sort_by_text", [](D&) { return D::sort_by_text; })
        .attribute("sort_by_mode_first", [](D&) { return D::sort_by_mode_first; })
        .attribute("sort_by_mode_last", [](D&) { return D::sort_by_mode_last; })
        .routine("mb", [](D& d) { return &d.mb_adapter(); })
        .routine("pm", [](D& d) { return &d.pm_adapter(); })
        .routine("version", [](D& d) { return d.version(); })
        .routine("title", &D::title)
        .routine("new", &D::new_project)
        .routine("open", &D::open)
        .routine("save", &D::save)
        .routine("save_as", &D::save_as)
        .routine("exit", &D::exit)
        .routine("generate", &D::generate)
        .routine("load", &D::load)
        .routine("add_new_message", [](D& d, TypeAdapter* type) { d.add_new_message(held_type(d, type)); })
        .routine("remove_selected_message", &D::remove_selected_message)
        .routine("edit_selected_message", &D::edit_selected_message)
        .routine("accept_modification", &D::accept_modification)
        .routine("browse_code_file", &D::browse_code_file)
        .routine("browse_text_file", &D::browse_text_file)
        .routine("sorted_messages", &D::sorted_messages)
        .routine("types_names", &D::types_names)
        .routine("nm_type",
                 [](D& d) -> TypeAdapter* {
                     const auto& types = d.mb_adapter().msg_types()->items();
                     if (d.nm_type_index < 1 || d.nm_type_index > static_cast<std::int32_t>(types.size())) return nullptr;
                     return types[static_cast<std::size_t>(d.nm_type_index - 1)];
                 })
        .routine("set_src_file_name", [](D& d, std::string name) { d.set_src_file_name(void_if_empty(name)); })
        .routine("set_non_void_src_file_name", [](D& d, std::string name) { d.set_non_void_src_file_name(name); })
        .routine("set_non_void_message_code_file_name",
                 [](D& d, std::string name) { d.set_non_void_message_code_file_name(name); })
        .routine("set_non_void_message_text_file_name",
                 [](D& d, std::string name) { d.set_non_void_message_text_file_name(name); })
        .routine("correct_message_code_file_name", &D::correct_message_code_file_name)
        .routine("correct_message_text_file_name", &D::correct_message_text_file_name)
        .routine("correct_nm_type_index", &D::correct_nm_type_index)
        .routine("set_nm_type_index", &D::set_nm_type_index)
        .routine("set_is_changed", &D::set_is_changed)
        .routine("clear_is_changed", &D::clear_is_changed)
        .routine("clear_src_file_name", &D::clear_src_file_name)
        .routine("clear_selected_message_dsc", &D::clear_selected_message_dsc)
        .routine("is_selected_src_file_name", &D::is_selected_src_file_name)
        .routine("is_selected_message_file_name", &D::is_selected_message_file_name)
        .routine("is_selected_message_dsc", &D::is_selected_message_dsc)
        .routine("is_nm_ready", [](D& d, TypeAdapter* type) { return d.is_nm_ready(held_type(d, type)); })
        .routine("is_not_nm_ready", [](D& d, TypeAdapter* type) { return !d.is_nm_ready(held_type(d, type)); })
        .routine("false_value", [](D&) { return D::false_value(); })
        .routine("display_if", &D::display_if)
        .routine("accept_if", &D::accept_if);
}

}  // namespace

void register_host_classes() {
    static const bool registered = [] {
        register_formhost_classes();
        register_project_adapters();
        define_catalogdesk();
        return true;
    }();
    (void)registered;
}
