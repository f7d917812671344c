/*
 * Holds messages and types sorted by name, and codes sorted by value, so that every lookup is a
 * binary search. A new message passes the checks of take_message and waits in taken_ until
 * merge_taken moves the waiting ones into the sorted vectors in one pass. load scans a project
 * file on top of what is already held, and save writes types and messages back in the form the
 * scanner reads. Messages keep plain pointers to types owned by msg_types_, so a type has to stay
 * as long as a message uses it.
 */
#include "msgproject/messages_builder.h"

#include "messages/file_failure_parameters.h"
#include "msgproject/message_sorters.h"
#include "msgproject/text_file_reader.h"

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <memory>
#include <new>
#include <utility>

namespace {

bool is_identifier_character(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// What the reader takes for a code: it trims characters up to a blank and stops at "}" and at
// the line end.
bool is_writable_code(std::string_view code) {
    // Without the cast, bytes above 127 would be negative where char is signed and would count as
    // blanks.
    const auto is_trimmed = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    // Inner blanks are kept, so "MT 3" passes, while "MT3 " is refused because it would be read
    // back as "MT3".
    return !code.empty() && !is_trimmed(code.front()) && !is_trimmed(code.back()) &&
           code.find_first_of("}\n") == std::string_view::npos;
}

// These types are made by make and left out of a saved project; declared in a file, they would be
// refused as duplicates.
bool is_predefined(const std::string& type_name) {
    return type_name == "error" || type_name == "fatal_error" || type_name == "information" ||
           type_name == "warning";
}

// A message made elsewhere may have no type yet.
const std::string& type_name(const MESSAGE_DSC& m) {
    static const std::string none;
    return m.type() ? m.type()->name() : none;
}

// Gives the first type whose name is not below the one sought. That may be the end or a type with
// another name, so callers still compare the name.
auto type_position(const std::vector<std::unique_ptr<MESSAGE_TYPE_DSC>>& types, std::string_view name) {
    return std::lower_bound(types.begin(), types.end(), name,
                            [](const auto& type, std::string_view n) { return type->name() < n; });
}

template <class Messages>
auto message_position(Messages& messages, std::string_view name) {
    return std::lower_bound(messages.begin(), messages.end(), name,
                            [](const MESSAGE_DSC& m, std::string_view n) { return m.name() < n; });
}

// Turns the insertion place into a lookup: end() means no message has exactly this name. As a
// template it serves const and changeable vectors alike.
template <class Messages>
auto find_message(Messages& messages, std::string_view name) {
    const auto at = message_position(messages, name);
    return at != messages.end() && at->name() == name ? at : messages.end();
}

// Moves the items that `added` points to into `held`, which is sorted and stays so: one pass
// into a new vector, however many items are added.
template <class T>
void merge_sorted(std::vector<T>& held, std::vector<T*> added) {
    // Only the pointers are sorted here; each item itself is moved once, when its turn comes in
    // the merge.
    std::sort(added.begin(), added.end(), [](const T* a, const T* b) { return *a < *b; });
    std::vector<T> merged;
    merged.reserve(held.size() + added.size());
    auto next = held.begin();
    for (T* item : added) {
        // Held items below the next added one go first. With b, d held and a, c added, the result
        // grows as a, then b, c, and the held rest d follows after the loop.
        for (; next != held.end() && *next < *item; ++next) merged.push_back(std::move(*next));
        merged.push_back(std::move(*item));
    }
    merged.insert(merged.end(), std::make_move_iterator(next), std::make_move_iterator(held.end()));
    held = std::move(merged);
}

}  // namespace

MESSAGES_BUILDER::MESSAGES_BUILDER(PROJECT_OUTPUT& po, ErrorReporter& pm) : OUTPUT_SERVER(po), pm_(pm) {
    make();
}

// Goes back to the four predefined types and no messages. The messages are dropped before the
// types they point to.
void MESSAGES_BUILDER::make() {
    messages_.clear();
    msg_types_.clear();
    message_codes_.clear();
    add_predefined_type("error", "Error");
    add_predefined_type("fatal_error", "Fatal error");
    add_predefined_type("information", "Information");
    add_predefined_type("warning", "Warning");
}

// Adds to what is held, so make has to be called first for a fresh project. A scan error has been
// reported by the time scan returns false, and then no count is printed.
void MESSAGES_BUILDER::load(const std::string& file_name) {
    msg_project_ = file_name;
    try {
        msg_prj_ = read_text_file(file_name);
        if (scan()) {
            // Blanks out the progress line and returns to its start. The count that follows covers
            // all held messages, not just those of this file.
            po().put_string("\r" + std::string(77, ' ') + "\r");
            po().put_integer(static_cast<long long>(messages_.size()));
            po().put_string(" messages loaded from project file '" + file_name + "'.\n");
        }
    } catch (const files::FileFailure& failure) {
        error("MT1", file_failure_parameters(file_name, failure));
    } catch (const std::bad_alloc&) {
        // The file's messages have not joined the held ones; dropped, they leave room to report.
        taken_names_.clear();
        taken_codes_.clear();
        // taken_names_ holds pointers to these messages, so it is emptied before them.
        taken_.clear();
        msg_prj_.reset();
        // Running out of memory is reported as a failed read of the file, with ENOMEM as its
        // reason.
        error("MT1", file_failure_parameters(file_name, files::FileFailure(files::Step::read, file_name, ENOMEM)));
    }
    msg_prj_.reset();
}

// Accepts letters, digits and underscores, with no underscore at either end: "fatal_error" passes,
// "_a", "a_" and the empty name do not.
bool MESSAGES_BUILDER::scan_name(std::string_view s) {
    return !s.empty() && s.front() != '_' && s.back() != '_' && std::all_of(s.begin(), s.end(), is_identifier_character);
}

// Merges at once, so the message is visible in messages() on return. A scan instead takes many
// messages and merges them once.
bool MESSAGES_BUILDER::add_message(MESSAGE_DSC m) {
    const bool added = take_message(std::move(m));
    merge_taken();
    return added;
}

// Checks form, then name, then code, and reports only the first that fails. Names and codes are
// looked up among both the held and the waiting messages, since a scan may bring the same one
// twice before anything is merged.
bool MESSAGES_BUILDER::take_message(MESSAGE_DSC m) {
    if (!is_readable_back(m)) return false;
    if (const auto held = find_message(messages_, m.name()); held != messages_.end()) {
        error("MT6", {m.name(), m.code(), held->code()});
        return false;
    }
    if (const auto taken = taken_names_.find(m.name()); taken != taken_names_.end()) {
        error("MT6", {m.name(), m.code(), taken->second->code()});
        return false;
    }
    if (std::binary_search(message_codes_.begin(), message_codes_.end(), m.code()) || taken_codes_.contains(m.code())) {
        error("MT7", {m.code()});
        return false;
    }
    // The index is filled from the stored message because m has been moved from. It keeps the
    // address, so elements of taken_ must not move while it grows.
    const MESSAGE_DSC& taken = taken_.emplace_back(std::move(m));
    taken_names_.emplace(taken.name(), &taken);
    taken_codes_.insert(taken.code());
    return true;
}

// Refuses what write could put out but scan_message could not read again: a malformed name, a code
// that would be cut or trimmed, or a type that is not held.
bool MESSAGES_BUILDER::is_readable_back(const MESSAGE_DSC& m) const {
    if (!scan_name(m.name())) {
        error("MT12", {m.name()});
        return false;
    }
    if (!is_writable_code(m.code())) {
        error("MT19", {m.code(), m.name()});
        return false;
    }
    // Only a held type is written where the reader finds it again.
    if (m.type() == nullptr || find_type(m.type()->name()) != m.type()) {
        error("MT11", {type_name(m), m.name()});
        return false;
    }
    return true;
}

void MESSAGES_BUILDER::merge_taken() {
    // Nothing taken leaves the held messages where they are.
    if (taken_.empty()) return;
    // The index refers to the waiting messages, so it goes before they are moved away.
    taken_names_.clear();
    taken_codes_.clear();
    std::vector<std::string> codes;
    codes.reserve(taken_.size());
    std::vector<MESSAGE_DSC*> messages;
    messages.reserve(taken_.size());
    for (auto& m : taken_) {
        // The code is copied, since the message takes its own code along when it moves into
        // messages_.
        codes.push_back(m.code());
        messages.push_back(&m);
    }
    std::vector<std::string*> code_items;
    code_items.reserve(codes.size());
    // Pointers are taken only once codes is complete, so no later growth can leave them dangling.
    for (auto& code : codes) code_items.push_back(&code);
    merge_sorted(message_codes_, std::move(code_items));
    merge_sorted(messages_, std::move(messages));
    taken_.clear();
}

bool MESSAGES_BUILDER::remove_message(std::string_view name) {
    const auto at = find_message(messages_, name);
    if (at == messages_.end()) return false;
    // Codes are unique, so the message's own code is the one found.
    const auto code_at = std::lower_bound(message_codes_.begin(), message_codes_.end(), at->code());
    // The code is erased first because it is read through the message, which is still in place
    // here.
    if (code_at != message_codes_.end() && *code_at == at->code()) message_codes_.erase(code_at);
    messages_.erase(at);
    return true;
}

// Changes only type and text, so the order by name and the list of codes stay right. The type has
// to be the held object itself; an equal copy is refused, as the message would point outside
// msg_types_.
bool MESSAGES_BUILDER::change_message(std::string_view name, const MESSAGE_TYPE_DSC* type, std::string editable_text) {
    const auto at = find_message(messages_, name);
    if (at == messages_.end() || type == nullptr || find_type(type->name()) != type) return false;
    at->set_type(type);
    at->set_editable_text(std::move(editable_text));
    return true;
}

std::optional<files::FileFailure> MESSAGES_BUILDER::save(const std::string& file_name) {
    msg_project_ = file_name;
    const std::unique_ptr<TextFileWriter> msg_prj = open(file_name);
    // Nothing is checked while writing: the writer remembers a failure, and close tells it.
    write(*msg_prj);
    if (msg_prj->close()) return std::nullopt;
    error("MT1", file_failure_parameters(file_name, *msg_prj->failure()));
    return msg_prj->failure();
}

void MESSAGES_BUILDER::write(TextFileWriter& msg_prj) const {
    // Declared types go first, in the form the reader takes, so that their messages read back.
    for (const auto& type : msg_types_) {
        if (!is_predefined(type->name())) msg_prj.put_line("<" + type->name() + ">(" + type->text() + ")");
    }
    // The longest code, name and type name set the column widths.
    int wc = 0;
    int wn = 0;
    int wt = 0;
    for (const auto& m : messages_) {
        wc = std::max(wc, static_cast<int>(m.code().size()));
        wn = std::max(wn, static_cast<int>(m.name().size()));
        wt = std::max(wt, static_cast<int>(type_name(m).size()));
    }
    // Sorts a copy by code for the file; messages_ itself has to stay in name order for the
    // searches.
    for (const auto& m : ARRAY_SORTER_MESSAGES_BY_CODE().sort(messages_)) {
        std::string line = "{" + m.code() + "}";
        // With wc 4 and wn 5, "{MT1}" is filled up to 7 characters and the name column ends at 13.
        // The reader trims tokens, so the padding before ">" and ":" does not become part of a
        // name.
        pad(line, wc + 3);
        line += "<" + m.name();
        pad(line, wc + 3 + wn + 1);
        line += "> @" + type_name(m);
        pad(line, wc + 3 + wn + 1 + wt + 3);
        line += ": \"" + m.text() + "\"";
        msg_prj.put_line(line);
    }
}

// Lengthens only: a string already wider than the column is left whole.
int MESSAGES_BUILDER::pad(std::string& s, int width) {
    if (static_cast<int>(s.size()) < width) s.resize(width, ' ');
    return static_cast<int>(s.size());
}

// The pointer stays good when more types are inserted, since the vector moves its unique_ptrs and
// not the types.
const MESSAGE_TYPE_DSC* MESSAGES_BUILDER::find_type(std::string_view name) const {
    const auto at = type_position(msg_types_, name);
    return at != msg_types_.end() && (*at)->name() == name ? at->get() : nullptr;
}

// The place in name order counted from 1, or 0 for an unknown name. "warning" is 4 among the
// predefined types and 5 once "alert" is declared.
int MESSAGES_BUILDER::type_number(const MESSAGE_TYPE_DSC& type) const {
    const auto at = type_position(msg_types_, type.name());
    return at != msg_types_.end() && (*at)->name() == type.name() ? static_cast<int>(at - msg_types_.begin()) + 1 : 0;
}

const std::string& MESSAGES_BUILDER::msg_project() const {
    return msg_project_;
}

const std::vector<MESSAGE_DSC>& MESSAGES_BUILDER::messages() const {
    return messages_;
}

const std::vector<std::unique_ptr<MESSAGE_TYPE_DSC>>& MESSAGES_BUILDER::msg_types() const {
    return msg_types_;
}

const std::vector<std::string>& MESSAGES_BUILDER::message_codes() const {
    return message_codes_;
}

// Keeps the order by name but does not look for duplicates; scan_type does that before calling.
void MESSAGES_BUILDER::insert_type(std::unique_ptr<MESSAGE_TYPE_DSC> type) {
    const auto at = type_position(msg_types_, type->name());
    msg_types_.insert(at, std::move(type));
}

void MESSAGES_BUILDER::add_predefined_type(std::string name, std::string text) {
    auto type = std::make_unique<MESSAGE_TYPE_DSC>();
    type->set_name(std::move(name));
    type->set_text(std::move(text));
    insert_type(std::move(type));
}

void MESSAGES_BUILDER::error(const std::string& code, Parameters parameters) const {
    pm_.error(code, std::move(parameters));
}
