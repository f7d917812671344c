// A program for the process tests: writes its folder and arguments to the file named by
// ARGV_PROBE_FILE, each ended by NUL, and its GetCommandLineA to the file named by
// ARGV_PROBE_LINE_FILE; waits while the file named by ARGV_PROBE_HOLD exists; exits with the
// status in ARGV_PROBE_EXIT.
#include <windows.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    if (const char* hold = std::getenv("ARGV_PROBE_HOLD")) {
        while (std::filesystem::exists(hold)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (const char* file_name = std::getenv("ARGV_PROBE_FILE")) {
        std::ofstream file(file_name, std::ios::binary);
        file << std::filesystem::current_path().string() << '\0';
        for (int index = 0; index < argc; ++index) file << argv[index] << '\0';
    }
    if (const char* file_name = std::getenv("ARGV_PROBE_LINE_FILE")) {
        std::ofstream(file_name, std::ios::binary) << GetCommandLineA();
    }
    const char* status = std::getenv("ARGV_PROBE_EXIT");
    return status ? std::atoi(status) : 0;
}
