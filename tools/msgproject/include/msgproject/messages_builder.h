#pragma once

#include "messages/output_server.h"
#include "messages/project_output.h"
#include "msgproject/error_reporter.h"
#include "msgproject/message_dsc.h"
#include "msgproject/message_type_dsc.h"
#include "msgproject/text_file_writer.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class SCANNER;

// A generated pair of which one file holds its new content and the other its old one.
struct MixedPair {
    // The files as generate was given them.
    std::string new_file;
    std::string old_file;
    // False when the new file did not exist before.
    bool new_file_existed = true;
    // Where the new file's old content is kept; empty when it could not be kept.
    std::string old_content;
};

// A message project in memory: its types and messages, read from and saved to project files,
// and the message-code class and message file made from it. Errors go to the reporter by code,
// progress and results to the output object.
class MESSAGES_BUILDER : public OUTPUT_SERVER {
public:
    // `po` and `pm` must outlive the builder.
    MESSAGES_BUILDER(PROJECT_OUTPUT& po, ErrorReporter& pm);

    // Starts a new project that holds the four predefined types only.
    void make();

    // Adds the types and messages of a project file to those held; the reading stops at the
    // first error, and what was added before it stays. A file that does not fit in memory is
    // an error (MT1 at step read); none of its messages stay.
    void load(const std::string& file_name);
    // Parses the file that load has open, msg_prj (none reads as an empty file); true without
    // error.
    bool scan();
    // A non-empty run of letters, digits and underscores that neither begins nor ends with an
    // underscore.
    static bool scan_name(std::string_view s);
    // Adds the message unless a saved project could not read it back as it stands (MT12 for a
    // name that is not an identifier, MT19 for a code that is empty, holds "}" or a line break, or
    // begins or ends with a blank or a control character, MT11 for a type the builder does not
    // hold) or its name or code is in use.
    bool add_message(MESSAGE_DSC m);
    // Removes the message of that name with its code; false when none has that name.
    bool remove_message(std::string_view name);
    // Gives the message of that name one of the held types and `editable_text` as it stands;
    // false when no message has that name or the type is not one of msg_types.
    bool change_message(std::string_view name, const MESSAGE_TYPE_DSC* type, std::string editable_text);

    // Writes the project: the declared types other than the predefined ones, then one line per
    // message, in code order. MT1 with the file, the step and the reason when it fails; the
    // failure is also the result, so a caller can tell a file it may not replace.
    std::optional<files::FileFailure> save(const std::string& file_name);
    void write(TextFileWriter& msg_prj) const;
    // Appends blanks to `s` up to `width` characters; gives the length of `s` afterwards.
    static int pad(std::string& s, int width);

    // Creates the file that replaces `file_name` when it is closed; nothing reaches that name
    // before. A file that cannot be created keeps its failure and writes nothing.
    static std::unique_ptr<TextFileWriter> open(const std::string& file_name);
    // Stores the files being written, msg_text and ex_cls, together: both or neither. When either
    // fails (MT1 with the file, the step and the reason), neither is replaced, unless the one
    // replaced first cannot be put back (MT1 at step restore): then the pair is mixed. Both are
    // void afterwards; true when the pair was stored.
    bool close();

    // Writes the message file and the class source and closes them as a pair. When a text cannot
    // be written to a message file, nothing is written.
    void generate(const std::string& class_file_name, const std::string& texts_file_name);
    // The files of the last generate when they ended up mixed.
    const std::optional<MixedPair>& mixed_pair() const;
    // False, with MT5 for each, when a message's text would end in a percent sign in the message
    // file, where that sign would escape the closing quote.
    bool check_texts() const;
    // check_texts for one message.
    bool check_text(const MESSAGE_DSC& m) const;
    // Appends one line per message, in message-number order, to msg_text.
    void write_msg_texts();
    // The same lines to any file.
    void write_msg_texts(TextFileWriter& file) const;
    // Appends the source of the Eiffel class MESSAGE_CODE to ex_cls.
    void print_dinamic();
    // The class source while generate writes it, else null.
    const TextFileWriter* ex_cls() const;
    // The message file while generate writes it, else null.
    const TextFileWriter* msg_text() const;

    // Null when no type has that name.
    const MESSAGE_TYPE_DSC* find_type(std::string_view name) const;
    // The 1-based position of the type in msg_types, its kind in the code table; 0 when absent.
    int type_number(const MESSAGE_TYPE_DSC& type) const;

    const std::string& msg_project() const;
    // In name order; message n is at position n - 1.
    const std::vector<MESSAGE_DSC>& messages() const;
    // In name order.
    const std::vector<std::unique_ptr<MESSAGE_TYPE_DSC>>& msg_types() const;
    // In character-code order, one per message.
    const std::vector<std::string>& message_codes() const;

private:
    bool scan_project();
    bool scan_header(SCANNER& sc);
    bool scan_type(SCANNER& sc);
    bool scan_message(SCANNER& sc);
    // The first of add_message's refusals that `m` meets, reported; true for none.
    bool is_readable_back(const MESSAGE_DSC& m) const;
    // add_message without the merge: checks `m` against the held messages and those taken since
    // the last merge, and takes it.
    bool take_message(MESSAGE_DSC m);
    // Puts the taken messages and their codes among the held ones, in name and code order.
    void merge_taken();
    void insert_type(std::unique_ptr<MESSAGE_TYPE_DSC> type);
    void add_predefined_type(std::string name, std::string text);
    void expected(const std::string& what, const SCANNER& sc);
    void expected(char what, const SCANNER& sc);
    void error(const std::string& code, Parameters parameters) const;

    ErrorReporter& pm_;
    std::optional<MixedPair> mixed_pair_;
    std::unique_ptr<TextFileWriter> ex_cls_;
    std::unique_ptr<TextFileWriter> msg_text_;
    std::string msg_project_;
    std::optional<std::vector<std::string>> msg_prj_;
    std::vector<MESSAGE_DSC> messages_;
    std::vector<std::unique_ptr<MESSAGE_TYPE_DSC>> msg_types_;
    std::vector<std::string> message_codes_;
    // The messages of the file being read, in file order, found by name and by code. They join
    // the held ones in one merge when the reading ends, so reading n messages does not shift the
    // held ones n times. A deque, so that the views of names and codes stay valid as it grows.
    std::deque<MESSAGE_DSC> taken_;
    std::unordered_map<std::string_view, const MESSAGE_DSC*> taken_names_;
    std::unordered_set<std::string_view> taken_codes_;
};
