#pragma once

#include "maker.h"
#include "project_adapters.h"
#include "project_file_record.h"

#include <formhost/displayable.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The catalogdesk program: the windowed editor of one message project. The forms of its form
// base show the project and call the routines below by name.
class CATALOGDESK : public MAKER, public DISPLAYABLE {
public:
    static constexpr std::int32_t sort_by_code = 1;
    static constexpr std::int32_t sort_by_name = 2;
    static constexpr std::int32_t sort_by_type = 3;
    static constexpr std::int32_t sort_by_text = 4;
    static constexpr std::int32_t sort_by_mode_first = sort_by_code;
    static constexpr std::int32_t sort_by_mode_last = sort_by_text;

    CATALOGDESK(int argc, const char* const* argv);

    // Loads the project of the command line and shows the main form until it is closed.
    void make();

    std::string title() const;
    void new_project();
    void open();
    void save();
    // Asks for a file name; a cancelled dialog writes nothing.
    void save_as();
    void exit();
    void generate();
    void load();

    // Adds the message of the Add form's fields with the type; form 3 when a field is missing,
    // form 4 when the builder refuses it or its text would end in a percent sign in the message
    // file.
    void add_new_message(const MESSAGE_TYPE_DSC* type);
    // Nothing, after a box, when a field holds a character that a project cannot hold.
    std::optional<MESSAGE_DSC> create_new_message(const MESSAGE_TYPE_DSC* type);
    // Fills the Add form with the selected message and removes it from the project.
    void remove_selected_message();
    // Shows the selected message in the modification form.
    void edit_selected_message();
    // Gives the selected message the chosen type and the edited text, and closes the form; a
    // text the project or the message file cannot hold keeps the form open.
    void accept_modification();
    void browse_code_file();
    void browse_text_file();

    // A sorted copy of `messages` in the order of sort_by_mode.
    corerun::Array<MessageAdapter*>* sorted_messages(const corerun::Array<MessageAdapter*>* messages);
    // The names of `types` from index 1; empty for none.
    corerun::Array<std::string>* types_names(const corerun::Array<TypeAdapter*>* types);
    // The type at nm_type_index, or null.
    const MESSAGE_TYPE_DSC* nm_type();

    const std::optional<std::string>& src_file_name() const;
    void set_src_file_name(const std::optional<std::string>& name);
    void set_non_void_src_file_name(const std::optional<std::string>& name);
    void set_non_void_message_code_file_name(const std::optional<std::string>& name);
    void set_non_void_message_text_file_name(const std::optional<std::string>& name);
    void correct_message_code_file_name();
    void correct_message_text_file_name();
    void correct_nm_type_index();
    void set_nm_type_index(std::int32_t index);
    void set_is_changed();
    void clear_is_changed();
    void clear_src_file_name();
    void clear_selected_message_dsc();
    bool is_selected_src_file_name() const;
    bool is_selected_message_file_name() const;
    bool is_selected_message_dsc() const;
    bool is_nm_ready(const MESSAGE_TYPE_DSC* type) const;
    static bool false_value();
    void display_if(std::int32_t form_number, bool condition);
    void accept_if(bool condition);

    BuilderAdapter& mb_adapter();
    MessageListAdapter& pm_adapter();

    bool is_changed = false;
    std::string message_code_file_name;
    std::string message_text_file_name;
    // The fields of the Add and modification forms hold what the forms show: the project's
    // bytes, each as the character of its value (project_adapters.h).
    std::string nm_code;
    std::string nm_name;
    std::string nm_text;
    std::int32_t nm_type_index = 0;
    // The text that the modification form edits; it reaches the message only on accept.
    std::string edited_text;
    MessageAdapter* selected_message_dsc = nullptr;
    std::int32_t selected_message_index = 0;
    MessageEntryAdapter* selected_message = nullptr;
    std::int32_t sort_by_mode = sort_by_code;

private:
    // Shows the warning form while there are unsaved changes.
    void ask_to_save();
    // Shows the form of the collected messages.
    void show_messages();
    // Empties the message list and forgets the forms' references to its entries.
    void reset_messages();
    // The 1-based position of the type named in the builder's types; 0 when absent.
    std::int32_t type_position(const TypeAdapter* type);
    // The project's bytes of a field as the forms show it; nothing, after a box naming the
    // character, when one lies beyond what a byte holds.
    std::optional<std::string> project_bytes(const std::string& shown);
    // Asks before a save replaces what the desk did not read: messages a load error left out,
    // or a file changed since it was read. False when the person declines.
    bool may_replace(const std::string& file);

    std::optional<std::string> src_file_name_;
    ProjectFileRecord project_file_;
    BuilderAdapter mb_adapter_;
    MessageListAdapter pm_adapter_;
    RecentArrays<MessageAdapter*> sorted_arrays_;
    RecentArrays<std::string> name_arrays_;
};
