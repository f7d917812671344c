#pragma once

#include "messages/generated_message_codes.h"

#include "testing/temp_folder.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A code table shaped like a generated MESSAGE_CODE, with codes and kinds chosen by the test.
class TestCodes : public GENERATED_MESSAGE_CODES {
public:
    TestCodes(std::vector<std::string> codes, std::vector<std::uint8_t> types)
        : codes_(std::move(codes)), types_(std::move(types)) {}

    const std::vector<std::string>& codes() const override { return codes_; }
    const std::vector<std::uint8_t>& types() const override { return types_; }

private:
    std::vector<std::string> codes_;
    std::vector<std::uint8_t> types_;
};

// The table of the test program: an error, a warning and an information.
inline TestCodes tst_codes() {
    return TestCodes({"TST 0001", "TST 0002", "TST 0003"}, {1, 4, 3});
}

// Writes the test program's message file "t.qnm" into `folder` and gives its path.
inline std::string write_tst_file(const TempFolder& folder) {
    folder.write("t.qnm", "{TST 0001}\t\"Cannot open %1%N(code %2)\"\n"
                          "{TST 0002}\t\"Say %\"hi%\"\"\n"
                          "{TST 0003}\t\"Done.%N\"\n");
    return folder.path("t.qnm");
}
