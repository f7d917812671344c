/*
 * Turns the held messages into a message file of codes and texts and the source of the class
 * MESSAGE_CODE, which numbers messages and types by their place in name order. generate checks all
 * texts before it opens a file, fills the two writers held in msg_text_ and ex_cls_, and leaves it
 * to close to store them as a pair. Failures while opening or writing are not tested on the way:
 * the writers keep them until close reports them.
 */
#include "msgproject/messages_builder.h"

#include "messages/file_failure_parameters.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

std::unique_ptr<TextFileWriter> MESSAGES_BUILDER::open(const std::string& file_name) {
    return std::make_unique<TextFileWriter>(file_name);
}

// The two files are replaced together or not at all, so the texts always match the codes.
bool MESSAGES_BUILDER::close() {
    std::vector<TextFileWriter*> pair;
    for (TextFileWriter* file : {msg_text_.get(), ex_cls_.get()})
        if (file) pair.push_back(file);
    const bool stored = TextFileWriter::close_together(pair);
    if (!stored) {
        // What failed comes first, then a file left new because its old content could not be put back.
        for (const bool restore : {false, true})
            for (const TextFileWriter* file : pair)
                if (file->failure() && (file->failure()->step() == files::Step::restore) == restore)
                    error("MT1", file_failure_parameters(file->name(), *file->failure()));
        // Tells which file is left new and which is old. If the message file was replaced, the
        // class was not and the old texts could not be put back, the message file is the new one
        // and the class, at 1 - i, the old one.
        if (pair.size() == 2)
            for (std::size_t i = 0; i < 2; ++i)
                if (const auto& lost = pair[i]->unrestored())
                    mixed_pair_ = MixedPair{pair[i]->name(), pair[1 - i]->name(), lost->existed, lost->old_content};
    }
    // Both writers are released whatever the outcome, so msg_text() and ex_cls() give null outside
    // generate.
    msg_text_.reset();
    ex_cls_.reset();
    return stored;
}

void MESSAGES_BUILDER::generate(const std::string& class_file_name, const std::string& texts_file_name) {
    // A mixed pair left by an earlier call must not be taken for the result of this one.
    mixed_pair_.reset();
    if (!check_texts()) return;
    msg_text_ = open(texts_file_name);
    write_msg_texts();
    ex_cls_ = open(class_file_name);
    print_dinamic();
    if (!close()) return;
    po().put_integer(static_cast<long long>(messages_.size()));
    po().put_string(" message texts were created in message file '");
    po().put_string(texts_file_name);
    po().put_string("'.\n");
    po().put_string("Class 'MESSAGE_CODE' was created and saved to file '" + class_file_name + "'.\n");
}

const std::optional<MixedPair>& MESSAGES_BUILDER::mixed_pair() const {
    return mixed_pair_;
}

bool MESSAGES_BUILDER::check_texts() const {
    bool ok = true;
    // check_text stands before "&& ok" so that it runs for each message: with two bad texts, both
    // are reported.
    for (const auto& m : messages_) ok = check_text(m) && ok;
    return ok;
}

bool MESSAGES_BUILDER::check_text(const MESSAGE_DSC& m) const {
    const std::string text = m.text();
    // Looks at the last character only, so "100%%" is refused although its percent sign is
    // doubled, while "fine %1" and an empty text pass.
    if (text.empty() || text.back() != '%') return true;
    error("MT5", {m.name()});
    return false;
}

void MESSAGES_BUILDER::write_msg_texts() {
    write_msg_texts(*msg_text_);
}

void MESSAGES_BUILDER::write_msg_texts(TextFileWriter& file) const {
    for (const auto& m : messages_) file.put_line("{" + m.code() + "}\t\"" + m.text() + "\"");
}

const TextFileWriter* MESSAGES_BUILDER::ex_cls() const {
    return ex_cls_.get();
}

const TextFileWriter* MESSAGES_BUILDER::msg_text() const {
    return msg_text_.get();
}

void MESSAGES_BUILDER::print_dinamic() {
    TextFileWriter& ex_cls = *ex_cls_;
    const auto line = [&ex_cls](const std::string& text) { ex_cls.put_line(text); };
    const std::size_t n = messages_.size();
    line("class MESSAGE_CODE");
    line("");
    line("inherit");
    line("");
    line("   GENERATED_MESSAGE_CODES");
    line("      end");
    line("");
    line("feature -- Message code");
    line("");
    // The constant is the message's index plus one, and the arrays codes and types below list the
    // messages in this same order. Changing one order means changing all three.
    for (std::size_t i = 0; i < n; ++i) line("   " + messages_[i].name() + ": INTEGER is " + std::to_string(i + 1));
    line("");
    line("feature -- Message type");
    line("");
    // The type's constant is the character with its one-based place as code, the same number that
    // type_number gives.
    for (std::size_t j = 0; j < msg_types_.size(); ++j)
        line("   " + msg_types_[j]->name() + ": CHARACTER is '%/" + std::to_string(j + 1) + "/'");
    line("");
    line("feature {MESSAGE, PROJECT_MESSAGE}");
    line("");
    line("   message_name (name: INTEGER):  STRING is");
    line("      do");
    line("         inspect");
    line("            message_type (name)");
    // Each branch returns the string constant that is declared for the type near the end of the
    // class, so both loops have to build the same "_name".
    for (const auto& type : msg_types_) {
        line("         when " + type->name() + " then");
        line("            Result := " + type->name() + "_name");
    }
    line("         else");
    line("            Result := \"Message\"");
    line("         end");
    line("      end");
    line("");
    line("feature {MESSAGE_HANDLER}");
    line("");
    line("   codes: ARRAY [STRING] is");
    line("      once");
    line("         Result := <<");
    // A comma follows all but the last item: three codes get two commas, and no messages give an
    // empty array.
    for (std::size_t i = 0; i < n; ++i)
        line("            \"" + messages_[i].code() + "\"" + (i + 1 < n ? "," : ""));
    line("         >>");
    line("      end");
    line("");
    line("feature {NONE}");
    line("");
    line("   types: ARRAY [CHARACTER] is");
    line("      once");
    line("         Result := <<");
    for (std::size_t i = 0; i < n; ++i) {
        const MESSAGE_TYPE_DSC* type = messages_[i].type();
        line("            " + (type ? type->name() : std::string()) + (i + 1 < n ? "," : ""));
    }
    line("         >>");
    line("      end");
    line("");
    for (const auto& type : msg_types_) line("   " + type->name() + "_name: STRING is \"" + type->text() + "\"");
    line("");
    line("end");
}
