// A program that reports numbered messages as every tool does: it finds its message file
// "t.qnm" along the environment's folders, records an error and a warning, tells an
// information at once, then shows its list on standard output and in "t.out".

#include "messages/program_message_server.h"

#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The table as the generator writes it for this program.
class MESSAGE_CODE : public GENERATED_MESSAGE_CODES {
public:
    const std::vector<std::string>& codes() const override {
        static const std::vector<std::string> codes{"TST 0001", "TST 0002", "TST 0003"};
        return codes;
    }
    const std::vector<std::uint8_t>& types() const override {
        static const std::vector<std::uint8_t> types{1, 4, 3};
        return types;
    }
};

}  // namespace

int main() {
    ProgramMessageServer<MESSAGE_CODE> server("t.qnm", {});
    auto& pm = server.pm();
    pm.error(1, {"a.txt", 7});
    pm.warning(2, {});
    pm.info(3, {});
    pm.set_output_mode("t.out", 'b');
    pm.display(std::nullopt, std::nullopt);
    // The counts go to standard error, so standard output holds only what the list printed.
    std::cerr << "errors_count " << pm.errors_count() << ", messages_count " << pm.messages_count() << "\n";
}
