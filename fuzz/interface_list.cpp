#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz/input_file.h"
#include "wizard/ews_server.h"

namespace {

constexpr const char* list_folder = "platform/win32/com/xlnk";

}  // namespace

// The wizard finds the list below QN_LIB, which points at the work folder for the whole run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::filesystem::create_directories(fuzz::work_folder() + "/" + list_folder);
    return ::setenv("QN_LIB", fuzz::work_folder().c_str(), 1);
}

// The names become the library's interfaces and the control categories built from them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::input_file(std::string(list_folder) + "/interfaces.lst", data, size);
    EWS_SERVER server;
    server.xlnk_interfaces();
    server.xlnk_interface("IDispatch");
    server.co_control_categories();
    return 0;
}
