/*
 * Loads the input as a message file and expands its texts for a fixed set of ids. The codes and
 * types are constants, so only the file content varies between inputs.
 */
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/input_file.h"
#include "messages/message_handler.h"

namespace {

class FuzzCodes : public GENERATED_MESSAGE_CODES {
public:
    const std::vector<std::string>& codes() const override {
        // Static because callers get a reference. The list has three entries, as has types(), and
        // the loop below asks for ids 1 to 3; change them together.
        static const std::vector<std::string> codes{"FZ 0001", "FZ 0002", "FZ 0003"};
        return codes;
    }
    const std::vector<std::uint8_t>& types() const override {
        static const std::vector<std::uint8_t> types{1, 4, 3};
        return types;
    }
};

}  // namespace

// Each stored text is expanded with parameters of every kind, as the programs print them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::input_file("fuzz.qnm", data, size);
    static const FuzzCodes codes;
    const MESSAGE_HANDLER handler(path, codes);
    const Parameters parameters{"text", 7, 'c', true, 2.5, Parameters{1, "two"}, Parameter()};
    for (int id = 1; id <= 3; ++id) {
        handler.message_text(id, parameters, false);
        handler.message_text(id, parameters, true);
    }
    return 0;
}
