/*
 * Sends each piece of output to standard output, a file, both or neither, as target_ says. The put
 * methods turn their value into text and end in write, the one place that feeds the streams. make
 * switches target and file, and output_ can stay open while the target leaves the file alone. A
 * file failure is kept in failure_ until take_failure hands it over. errno is cleared before the
 * file operations whose failure is recorded, so that an older value is not taken for the reason.
 */
#include "messages/project_output.h"

#include "shortest_text.h"

#include <cerrno>
#include <utility>

namespace {

// The stream keeps no errno of its own: the one its last call left, or EIO when none did.
int system_error() {
    return errno != 0 ? errno : EIO;
}

}  // namespace

PROJECT_OUTPUT::PROJECT_OUTPUT(const std::optional<std::string>& file_name, char target,
                               std::ostream& standard_output, std::istream& standard_input)
    : standard_output_(standard_output), standard_input_(standard_input) {
    make(file_name, target);
}

// The file stream closes itself after this, too late for a failure to be recorded, so take_failure
// has to be asked before.
PROJECT_OUTPUT::~PROJECT_OUTPUT() {
    standard_output_.flush();
}

void PROJECT_OUTPUT::make(const std::optional<std::string>& file_name, char target) {
    // Each switch, even to the same file, undoes set_separator.
    separator_ = default_separator();
    bool name_differs = different(file_name, file_name_);
    // Must be read before target_ changes, since it tells whether the old target wrote to the
    // file.
    bool wrote_to_file = is_to_file();
    target_ = target;
    // A file the new target leaves alone keeps what was written so far.
    errno = 0;
    // Buffered text may reach the disk only now, so an earlier write can turn out to have failed
    // here.
    if (output_.is_open() && !output_.flush()) keep_failure(files::Step::write);
    if (!is_to_file()) {
        was_file_used_ = false;
        return;
    }
    if (name_differs && wrote_to_file) close_file();
    // Same name and still open: writing goes on at the current position, without truncating. After
    // a failed write the file is closed, so the same name opens it anew and empties it.
    if (!name_differs && output_.is_open()) {
        was_file_used_ = true;
        return;
    }
    if (file_name) {
        // A file left open by a target that did not write to it was not closed above, and open
        // fails on a stream that still has a file.
        if (output_.is_open()) output_.close();
        output_.clear();
        errno = 0;
        output_.open(*file_name, std::ios::binary | std::ios::trunc);
        // Recorded directly because keep_failure takes the name from file_name_, which does not
        // hold the new name yet.
        if (!output_.is_open()) failure_.emplace(files::Step::create, *file_name, system_error());
    }
    if (!file_name || !output_.is_open()) {
        target_ = screen_only;
        file_name_.reset();
        was_file_used_ = false;
        return;
    }
    file_name_ = file_name;
    was_file_used_ = true;
}

void PROJECT_OUTPUT::put(const Parameter& x) {
    put_string(to_string(x));
}

void PROJECT_OUTPUT::putln(const Parameter& x) {
    put(x);
    put_newline();
}

void PROJECT_OUTPUT::xput(const std::optional<Parameters>& items) {
    // A void list prints "Void", while an empty list prints nothing.
    if (!items) {
        put_string(void_str());
        return;
    }
    for (const auto& item : *items) put(item);
}

void PROJECT_OUTPUT::xputln(const std::optional<Parameters>& items) {
    xput(items);
    put_newline();
}

void PROJECT_OUTPUT::put_string(const std::optional<std::string>& s) {
    put_text(s ? *s : void_str());
}

void PROJECT_OUTPUT::put_text(std::string_view text) {
    write(text, text);
}

void PROJECT_OUTPUT::put_newline() {
    write("\n", "\n");
}

void PROJECT_OUTPUT::reset_line() {
    write("\r", "\n");
}

void PROJECT_OUTPUT::put_integer(long long value) {
    put_string(std::to_string(value));
}

void PROJECT_OUTPUT::put_int(long long value) {
    put_integer(value);
}

void PROJECT_OUTPUT::put_real(float value) {
    put_string(shortest_text(value));
}

void PROJECT_OUTPUT::put_double(double value) {
    put_string(shortest_text(value));
}

void PROJECT_OUTPUT::put_character(char value) {
    put_string(std::string(1, value));
}

void PROJECT_OUTPUT::put_char(char value) {
    put_character(value);
}

std::string PROJECT_OUTPUT::to_string(const Parameter& x) const {
    return x.out(separator_);
}

bool PROJECT_OUTPUT::is_to_screen() const {
    return target_ == screen_only || target_ == screen_and_file;
}

bool PROJECT_OUTPUT::is_to_file() const {
    return target_ == file_only || target_ == screen_and_file;
}

void PROJECT_OUTPUT::set_separator(std::string separator) {
    separator_ = std::move(separator);
}

const std::string& PROJECT_OUTPUT::default_separator() {
    static const std::string separator = ", ";
    return separator;
}

const std::string& PROJECT_OUTPUT::void_str() {
    static const std::string text = "Void";
    return text;
}

char PROJECT_OUTPUT::get_char() {
    standard_output_.flush();
    char c = '\0';
    if (!standard_input_.get(c)) c = '\0';
    last_char_ = c;
    return c;
}

bool PROJECT_OUTPUT::different(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    return a != b;
}

void PROJECT_OUTPUT::close() {
    // Without an open file the target stays as it is, so nowhere remains nowhere.
    if (!output_.is_open()) return;
    close_file();
    target_ = screen_only;
}

char PROJECT_OUTPUT::target() const {
    return target_;
}

const std::optional<std::string>& PROJECT_OUTPUT::file_name() const {
    return file_name_;
}

bool PROJECT_OUTPUT::was_file_used() const {
    return was_file_used_;
}

const std::string& PROJECT_OUTPUT::separator() const {
    return separator_;
}

char PROJECT_OUTPUT::last_char() const {
    return last_char_;
}

// Flushes first, because a full disk may show only when the buffer is written out. The exchange
// empties failure_, so the same failure is handed over once.
std::optional<files::FileFailure> PROJECT_OUTPUT::take_failure() {
    errno = 0;
    if (output_.is_open() && !output_.flush()) fail_file(files::Step::write);
    return std::exchange(failure_, std::nullopt);
}

void PROJECT_OUTPUT::write(std::string_view to_screen, std::string_view to_file) {
    if (is_to_screen()) standard_output_ << to_screen;
    // After a failed write the target may still name the file while the stream is closed; the text
    // for the file is then dropped.
    if (!is_to_file() || !output_.is_open()) return;
    errno = 0;
    if (!(output_ << to_file)) fail_file(files::Step::write);
}

// The flush comes before the close so that its errno can be kept, and the name is cleared last
// because keep_failure needs it.
void PROJECT_OUTPUT::close_file() {
    errno = 0;
    if (output_.is_open() && !output_.flush()) keep_failure(files::Step::write);
    output_.close();
    was_file_used_ = false;
    file_name_.reset();
}

// The file gets nothing more, and the target stays: what goes to the screen goes on going there,
// whole, and output the user kept off the screen stays off it.
void PROJECT_OUTPUT::fail_file(files::Step step) {
    // Comes first, as closing may change errno and the reset below removes the file name.
    keep_failure(step);
    output_.close();
    output_.clear();
    was_file_used_ = false;
    file_name_.reset();
}

void PROJECT_OUTPUT::keep_failure(files::Step step) {
    // A later failure replaces one not yet taken.
    if (file_name_) failure_.emplace(step, *file_name_, system_error());
}
