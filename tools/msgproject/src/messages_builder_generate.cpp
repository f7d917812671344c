#include "msgproject/messages_builder.h"

#include "messages/file_failure_parameters.h"

#include <cstddef>
#include <string>

// The two files are replaced together or not at all, so the texts always match the codes.
void MESSAGES_BUILDER::generate(const std::string& class_file_name, const std::string& texts_file_name) {
    mixed_pair_.reset();
    if (!check_texts()) return;
    TextFileWriter msg_text(texts_file_name);
    write_msg_texts(msg_text);
    TextFileWriter ex_cls(class_file_name);
    print_dinamic(ex_cls);
    TextFileWriter* const pair[] = {&msg_text, &ex_cls};
    if (!TextFileWriter::close_together(pair)) {
        // What failed comes first, then a file left new because its old content could not be put back.
        for (const bool restore : {false, true})
            for (const TextFileWriter* file : pair)
                if (file->failure() && (file->failure()->step() == files::Step::restore) == restore)
                    error("MT1", file_failure_parameters(file->name(), *file->failure()));
        for (std::size_t i = 0; i < 2; ++i)
            if (const auto& lost = pair[i]->unrestored())
                mixed_pair_ = MixedPair{pair[i]->name(), pair[1 - i]->name(), lost->existed, lost->old_content};
        return;
    }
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
    for (const auto& m : messages_) {
        const std::string text = m.text();
        if (!text.empty() && text.back() == '%') {
            error("MT5", {m.name()});
            ok = false;
        }
    }
    return ok;
}

void MESSAGES_BUILDER::write_msg_texts(TextFileWriter& msg_text) const {
    for (const auto& m : messages_) msg_text.put_line("{" + m.code() + "}\t\"" + m.text() + "\"");
}

void MESSAGES_BUILDER::print_dinamic(TextFileWriter& ex_cls) const {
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
    for (std::size_t i = 0; i < n; ++i) line("   " + messages_[i].name() + ": INTEGER is " + std::to_string(i + 1));
    line("");
    line("feature -- Message type");
    line("");
    for (std::size_t j = 0; j < msg_types_.size(); ++j)
        line("   " + msg_types_[j]->name() + ": CHARACTER is '%/" + std::to_string(j + 1) + "/'");
    line("");
    line("feature {MESSAGE, PROJECT_MESSAGE}");
    line("");
    line("   message_name (name: INTEGER):  STRING is");
    line("      do");
    line("         inspect");
    line("            message_type (name)");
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
