#include "catalogdesk.h"

#include "msgproject/message_sorters.h"
#include "text/utf.h"

#include <formhost/vl_windows_system.h>

#include <array>
#include <map>
#include <utility>

namespace {

constexpr const char* default_code_file_name = "msg_code.e";
constexpr const char* default_text_file_name = "messages.msg";
constexpr const char* texts_extension = ".msg";
constexpr const char* caption = "catalogdesk";

enum Form : std::int32_t { main_form = 1, add_form, incomplete_form, errors_form, modification_form, warning_form, generate_form };

const std::vector<std::string> files_descriptions = {"Message sources (*.mtf)", "All files (*.*)"};
const std::vector<std::string> files_extensions = {"*.mtf", "*.*"};
const std::vector<std::string> code_files_descriptions = {"Eiffel source (*.e)", "All files (*.*)"};
const std::vector<std::string> code_files_extensions = {"*.e", "*.*"};
const std::vector<std::string> text_files_descriptions = {"Message texts (*.msg)", "All files (*.*)"};
const std::vector<std::string> text_files_extensions = {"*.msg", "*.*"};

// The sorters by sort mode, from sort_by_code at position 0.
const ARRAY_SORTER<MESSAGE_DSC>& msg_as(std::int32_t mode) {
    static const ARRAY_SORTER_MESSAGES_BY_CODE by_code;
    static const ARRAY_SORTER_MESSAGES_BY_NAME by_name;
    static const ARRAY_SORTER_MESSAGES_BY_TYPE by_type;
    static const ARRAY_SORTER_MESSAGES_BY_TEXT by_text;
    static const std::array<const ARRAY_SORTER<MESSAGE_DSC>*, 4> sorters = {&by_code, &by_name, &by_type, &by_text};
    const bool known = mode >= CATALOGDESK::sort_by_mode_first && mode <= CATALOGDESK::sort_by_mode_last;
    return *sorters[static_cast<std::size_t>(known ? mode - CATALOGDESK::sort_by_mode_first : 0)];
}

bool is_void_or_empty(const std::optional<std::string>& name) {
    return !name || name->empty();
}

// The first character of the text that no byte stands for.
std::string_view first_without_byte(std::string_view utf8) {
    while (!utf8.empty()) {
        const text::DecodedUtf8 decoded = text::decode_utf8(utf8);
        if (!decoded.valid || decoded.code_point > 0xFF) return utf8.substr(0, decoded.length);
        utf8.remove_prefix(decoded.length);
    }
    return utf8;
}

}  // namespace

CATALOGDESK::CATALOGDESK(int argc, const char* const* argv)
    : MAKER(argc, argv), mb_adapter_(mb()), pm_adapter_(pm(), [this] { reset_messages(); }) {}

void CATALOGDESK::make() {
    nm_code.clear();
    nm_name.clear();
    nm_text.clear();
    correct_message_code_file_name();
    correct_message_text_file_name();
    sort_by_mode = sort_by_code;
    pm().set_output_mode(std::nullopt, PROJECT_OUTPUT::nowhere);
    add_resource_file("VLF");
    if (opt().has_error) {
        pm().error(MESSAGE_CODE::command_line_error, {});
    } else if (opt().file_list && opt().file_list->size() == 1) {
        set_non_void_src_file_name(opt().file_list->front());
        load();
    } else if (opt().file_list && opt().file_list->size() > 1) {
        pm().error(MESSAGE_CODE::command_line_error, {});
    }
    if (pm().errors_count() > 0) show_messages();
    display(main_form);
}

std::string CATALOGDESK::title() const {
    return "catalogc - " + src_file_name_.value_or("(UNKNOWN)") + (is_changed ? " *" : "");
}

void CATALOGDESK::new_project() {
    ask_to_save();
    if (is_changed) return;
    mb().make();
    mb_adapter_.changed();
    clear_src_file_name();
    project_file_ = {};
    clear_selected_message_dsc();
}

void CATALOGDESK::open() {
    const bool warned = is_changed;
    ask_to_save();
    if (is_changed) return;
    const auto file = sys().open_select_file("Select messages description file", 1, files_descriptions, files_extensions);
    if (!file) {
        // Changes declined by "No" count as unsaved again when nothing replaces them.
        is_changed = warned;
        return;
    }
    mb().make();
    mb_adapter_.changed();
    clear_src_file_name();
    clear_selected_message_dsc();
    set_src_file_name(file);
    load();
}

void CATALOGDESK::save() {
    if (!src_file_name_) return;
    const std::string file = *src_file_name_;
    if (!may_replace(file)) return;
    reset_messages();
    const std::optional<files::FileFailure> failure = mb().save(file);
    if (failure && failure->step() == files::Step::replace) {
        sys().message_error(caption, "The file '" + file + "' is read-only, so the project was not saved there. "
                                     "Save it under another name with Save As.");
        return;
    }
    if (pm().errors_count() > 0) {
        show_messages();
        return;
    }
    // The file read now holds the project.
    if (project_file_.is(file)) project_file_ = ProjectFileRecord::of(file);
    clear_is_changed();
}

bool CATALOGDESK::may_replace(const std::string& file) {
    if (!project_file_.is(file)) return true;
    if (const int left_out = project_file_.left_out(); left_out > 0) {
        const std::string count = left_out == 1 ? "1 message" : std::to_string(left_out) + " messages";
        if (!sys().message_question(caption, "Saving the project over the file '" + file + "' loses " + count +
                                                 " that the file holds after the error that stopped its loading."
                                                 "\nSave it anyway?"))
            return false;
    }
    if (!project_file_.changed()) return true;
    return sys().message_question(caption, "The file '" + file + "' has changed since catalogdesk read it, and "
                                           "saving the project over it loses those changes.\nSave it anyway?");
}

void CATALOGDESK::save_as() {
    const auto file = sys().save_select_file("Select file to save message descriptions", "*.mtf", 1, files_descriptions,
                                             files_extensions);
    if (is_void_or_empty(file)) return;
    set_src_file_name(file);
    save();
}

void CATALOGDESK::exit() {
    ask_to_save();
    if (!is_changed) cancel();
}

void CATALOGDESK::generate() {
    reset_messages();
    mb().generate(message_code_file_name, message_text_file_name);
    if (pm().errors_count() > 0) show_messages();
    accept();
}

void CATALOGDESK::load() {
    if (!is_selected_src_file_name()) return;
    reset_messages();
    // Seen before it is read, so that a change made meanwhile counts as one.
    project_file_ = ProjectFileRecord::of(*src_file_name_);
    mb().load(*src_file_name_);
    mb_adapter_.changed();
    if (pm().errors_count() == 0) return;
    project_file_.count_left_out(static_cast<int>(mb().messages().size()));
    show_messages();
    // Saving over the file would drop the messages after the error.
    clear_src_file_name();
}

void CATALOGDESK::add_new_message(const MESSAGE_TYPE_DSC* type) {
    if (!is_nm_ready(type)) {
        display(incomplete_form);
        return;
    }
    std::optional<MESSAGE_DSC> m = create_new_message(type);
    if (!m) return;
    reset_messages();
    if (!mb().check_text(*m) || !mb().add_message(std::move(*m))) {
        show_messages();
        return;
    }
    mb_adapter_.changed();
    is_changed = true;
    accept();
}

std::optional<MESSAGE_DSC> CATALOGDESK::create_new_message(const MESSAGE_TYPE_DSC* type) {
    const auto code = project_bytes(nm_code);
    if (!code) return std::nullopt;
    const auto name = project_bytes(nm_name);
    if (!name) return std::nullopt;
    const auto text = project_bytes(nm_text);
    if (!text) return std::nullopt;
    MESSAGE_DSC m;
    m.set_code(*code);
    m.set_name(*name);
    m.set_type(type);
    m.set_text(*text);
    return m;
}

void CATALOGDESK::remove_selected_message() {
    if (selected_message_dsc == nullptr) return;
    const MESSAGE_DSC& m = selected_message_dsc->message;
    nm_code = shown_text(m.code());
    nm_name = shown_text(m.name());
    set_nm_type_index(type_position(selected_message_dsc->type));
    // The escaped form, which Add turns back into this text.
    nm_text = shown_text(m.text());
    set_is_changed();
    mb().remove_message(m.name());
    mb_adapter_.changed();
    clear_selected_message_dsc();
}

void CATALOGDESK::edit_selected_message() {
    if (selected_message_dsc == nullptr) return;
    set_nm_type_index(type_position(selected_message_dsc->type));
    edited_text = shown_text(selected_message_dsc->message.editable_text());
    display(modification_form);
}

void CATALOGDESK::accept_modification() {
    if (selected_message_dsc == nullptr) return;
    MESSAGE_DSC m = selected_message_dsc->message;
    const MESSAGE_TYPE_DSC* type = nm_type();
    if (type == nullptr && m.type() != nullptr) type = mb().find_type(m.type()->name());
    auto text = project_bytes(edited_text);
    if (!text) return;
    m.set_editable_text(std::move(*text));
    reset_messages();
    if (!mb().check_text(m)) {
        show_messages();
        return;
    }
    mb().change_message(m.name(), type, m.editable_text());
    mb_adapter_.changed();
    set_is_changed();
    accept();
}

void CATALOGDESK::browse_code_file() {
    correct_message_code_file_name();
    set_non_void_message_code_file_name(sys().save_select_file("Select Eiffel source file for messages codes",
                                                               message_code_file_name, 1, code_files_descriptions,
                                                               code_files_extensions));
}

void CATALOGDESK::browse_text_file() {
    correct_message_text_file_name();
    set_non_void_message_text_file_name(sys().save_select_file("Select file for message texts", message_text_file_name, 1,
                                                               text_files_descriptions, text_files_extensions));
}

corerun::Array<MessageAdapter*>* CATALOGDESK::sorted_messages(const corerun::Array<MessageAdapter*>* messages) {
    std::vector<MessageAdapter*> sorted;
    if (messages == nullptr) return sorted_arrays_.make(std::move(sorted));
    std::vector<MESSAGE_DSC> copies;
    std::map<std::string, MessageAdapter*> by_name;
    for (MessageAdapter* m : messages->items()) {
        copies.push_back(m->message);
        by_name.emplace(m->message.name(), m);
    }
    for (const auto& m : msg_as(sort_by_mode).sort(copies)) sorted.push_back(by_name.at(m.name()));
    return sorted_arrays_.make(std::move(sorted));
}

corerun::Array<std::string>* CATALOGDESK::types_names(const corerun::Array<TypeAdapter*>* types) {
    std::vector<std::string> names;
    if (types != nullptr) {
        for (const TypeAdapter* type : types->items()) names.push_back(type->name);
    }
    return name_arrays_.make(std::move(names));
}

const MESSAGE_TYPE_DSC* CATALOGDESK::nm_type() {
    const auto& types = mb().msg_types();
    if (nm_type_index < 1 || nm_type_index > static_cast<std::int32_t>(types.size())) return nullptr;
    return types[static_cast<std::size_t>(nm_type_index - 1)].get();
}

const std::optional<std::string>& CATALOGDESK::src_file_name() const {
    return src_file_name_;
}

void CATALOGDESK::set_src_file_name(const std::optional<std::string>& name) {
    src_file_name_ = name;
    message_text_file_name = name ? change_extension(*name, texts_extension) : default_text_file_name;
}

void CATALOGDESK::set_non_void_src_file_name(const std::optional<std::string>& name) {
    if (!is_void_or_empty(name)) set_src_file_name(name);
}

void CATALOGDESK::set_non_void_message_code_file_name(const std::optional<std::string>& name) {
    if (name) message_code_file_name = *name;
}

void CATALOGDESK::set_non_void_message_text_file_name(const std::optional<std::string>& name) {
    if (name) message_text_file_name = *name;
}

void CATALOGDESK::correct_message_code_file_name() {
    if (message_code_file_name.empty()) message_code_file_name = default_code_file_name;
}

void CATALOGDESK::correct_message_text_file_name() {
    if (message_text_file_name.empty()) message_text_file_name = default_text_file_name;
}

void CATALOGDESK::correct_nm_type_index() {
    if (nm_type_index <= 0 || nm_type_index > static_cast<std::int32_t>(mb().msg_types().size())) nm_type_index = 1;
}

void CATALOGDESK::set_nm_type_index(std::int32_t index) {
    nm_type_index = index;
}

void CATALOGDESK::set_is_changed() {
    is_changed = true;
}

void CATALOGDESK::clear_is_changed() {
    is_changed = false;
}

void CATALOGDESK::clear_src_file_name() {
    set_src_file_name(std::nullopt);
}

void CATALOGDESK::clear_selected_message_dsc() {
    selected_message_dsc = nullptr;
    selected_message_index = 0;
}

bool CATALOGDESK::is_selected_src_file_name() const {
    return !is_void_or_empty(src_file_name_);
}

bool CATALOGDESK::is_selected_message_file_name() const {
    return !message_code_file_name.empty() && !message_text_file_name.empty();
}

bool CATALOGDESK::is_selected_message_dsc() const {
    return selected_message_dsc != nullptr;
}

bool CATALOGDESK::is_nm_ready(const MESSAGE_TYPE_DSC* type) const {
    return !nm_code.empty() && !nm_name.empty() && type != nullptr;
}

bool CATALOGDESK::false_value() {
    return false;
}

void CATALOGDESK::display_if(std::int32_t form_number, bool condition) {
    if (condition) display(form_number);
}

void CATALOGDESK::accept_if(bool condition) {
    if (condition) accept();
}

BuilderAdapter& CATALOGDESK::mb_adapter() {
    return mb_adapter_;
}

MessageListAdapter& CATALOGDESK::pm_adapter() {
    return pm_adapter_;
}

// The form opens with the first message picked, so its label shows that message's whole text
// before a row is clicked.
void CATALOGDESK::show_messages() {
    const auto& messages = pm_adapter_.messages()->items();
    selected_message = messages.empty() ? nullptr : messages.front();
    display(errors_form);
}

void CATALOGDESK::ask_to_save() {
    if (is_changed) display(warning_form);
}

void CATALOGDESK::reset_messages() {
    selected_message = nullptr;
    pm().reset();
    pm_adapter_.forget();
}

std::optional<std::string> CATALOGDESK::project_bytes(const std::string& shown) {
    if (auto bytes = text::utf8_to_latin1(shown)) return bytes;
    sys().message_error(caption, "The character '" + std::string(first_without_byte(shown)) +
                                     "' cannot be saved: a message project holds one byte a character, "
                                     "from U+0001 to U+00FF.");
    return std::nullopt;
}

std::int32_t CATALOGDESK::type_position(const TypeAdapter* type) {
    if (type == nullptr) return 0;
    const MESSAGE_TYPE_DSC* held = mb().find_type(type->name);
    return held != nullptr ? mb().type_number(*held) : 0;
}
