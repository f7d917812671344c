#include "msgproject/messages_builder.h"

#include <cstddef>
#include <string>

// Both files are written whole before either replaces its old version, so a failure leaves the
// old texts beside the old codes, never new texts beside old codes.
void MESSAGES_BUILDER::generate(const std::string& class_file_name, const std::string& texts_file_name) {
    if (!check_texts()) return;
    auto msg_text = TextFileWriter::create(texts_file_name);
    if (msg_text) write_msg_texts(*msg_text);
    if (!msg_text || !msg_text->store()) {
        error("MT1", {texts_file_name});
        return;
    }
    auto ex_cls = TextFileWriter::create(class_file_name);
    if (ex_cls) print_dinamic(*ex_cls);
    if (!ex_cls || !ex_cls->store()) {
        error("MT1", {class_file_name});
        return;
    }
    if (!msg_text->close()) {
        error("MT1", {texts_file_name});
        return;
    }
    po().put_integer(static_cast<long long>(messages_.size()));
    po().put_string(" message texts were created in message file '");
    po().put_string(texts_file_name);
    po().put_string("'.\n");
    if (!ex_cls->close()) {
        error("MT1", {class_file_name});
        return;
    }
    po().put_string("Class 'MESSAGE_CODE' was created and saved to file '" + class_file_name + "'.\n");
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
