/*
 * Runs the input through the message project builder: make, load, then the check of the texts.
 * Reported errors are dropped, so a malformed project does not stop the later steps.
 */
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

#include "fuzz/input_file.h"
#include "messages/project_output.h"
#include "msgproject/error_reporter.h"
#include "msgproject/messages_builder.h"

namespace {

class IgnoringReporter : public ErrorReporter {
public:
    void error(const std::string&, Parameters) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::input_file("fuzz.mtf", data, size);
    std::ostringstream out;
    PROJECT_OUTPUT po(std::nullopt, PROJECT_OUTPUT::nowhere, out);
    IgnoringReporter reporter;
    MESSAGES_BUILDER builder(po, reporter);
    builder.make();
    builder.load(path);
    // Runs whatever load reported, so the check also meets projects that were only partly loaded.
    builder.check_texts();
    return 0;
}
