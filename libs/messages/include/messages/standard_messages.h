#pragma once

#include "messages/generated_message_codes.h"
#include "messages/output_server.h"
#include "messages/parameter.h"
#include "messages/project_message.h"
#include "messages/project_output.h"

#include <optional>
#include <string>

// A message list that prints through the program's output object, wrapping long messages.
class STANDARD_MESSAGES : public OUTPUT_SERVER, public PROJECT_MESSAGE {
public:
    static constexpr int default_width = 75;

    // `code` and `po` must outlive the list.
    STANDARD_MESSAGES(std::string file_name, const GENERATED_MESSAGE_CODES& code, PROJECT_OUTPUT& po);

    void error(int id, Parameters parameters);
    void warning(int id, Parameters parameters);
    // Prints the message's text at once, without a line end; it is neither kept nor filtered.
    void info(int id, Parameters parameters);

    // Wraps at width when width is greater than 40.
    void display_message(const MESSAGE& m) override;

    // Breaks `text` into lines of at most `width` characters (the first one `width` - `indent`)
    // before the last blank that fits, which then begins the next line; a stretch without a
    // blank is cut. Line feeds already in the text start new lines.
    static void prepare_message(std::string& text, int indent, int width);

    int width() const;
    void set_width(int n);
    void set_output_mode(const std::optional<std::string>& file_name, char target);

protected:
    void print(const std::string& text) override;

private:
    int width_ = default_width;
};
