#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/input_file.h"
#include "optgen/cmd_line_bulder.h"
#include "optgen/option_reporter.h"

namespace {

class IgnoringReporter : public OptionReporter {
public:
    void error(const std::string&, Parameters) override {}
    void info(const std::string&, Parameters) override {}
};

}  // namespace

// The class text is made from whatever the description defined before any error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::input_file("fuzz.opt", data, size);
    IgnoringReporter reporter;
    CMD_LINE_BULDER builder(reporter);
    builder.load(path);
    builder.generate_class();
    return 0;
}
