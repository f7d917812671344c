// A recursive "*.txt" search of 100,000 files in 10,000 folders, by FIND_FILES and by
// `find . -name '*.txt'`; both read a warm cache after the first round.
#include "args/find_files.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

namespace {

constexpr int top_folders = 100;
constexpr int sub_folders = 99;
constexpr int files_per_folder = 10;

std::string numbered(char prefix, int n) {
    std::string name(1, prefix);
    name += std::to_string(n);
    return name;
}

// Half of the files match.
void fill(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (int i = 0; i < files_per_folder; ++i) {
        std::string name = numbered('f', i);
        name += i % 2 == 0 ? ".txt" : ".dat";
        std::ofstream(folder / name);
    }
}

// Made once for the whole run, removed at exit.
class Tree {
public:
    Tree() : root_(std::filesystem::temp_directory_path() / "find_files_bench") {
        root_ += numbered('.', getpid());
        for (int t = 0; t < top_folders; ++t) {
            const auto top = root_ / numbered('t', t);
            fill(top);
            for (int s = 0; s < sub_folders; ++s) fill(top / numbered('s', s));
        }
        std::filesystem::current_path(root_);
    }

    ~Tree() {
        std::error_code ignored;
        std::filesystem::current_path("/", ignored);
        std::filesystem::remove_all(root_, ignored);
    }

private:
    std::filesystem::path root_;
};

const Tree& tree() {
    static const Tree t;
    return t;
}

void BM_FindFiles(benchmark::State& state) {
    tree();
    std::size_t found = 0;
    for (auto _ : state) {
        found = FIND_FILES("*.txt", true, false, false, true).files().size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["files"] = static_cast<double>(found);
}
BENCHMARK(BM_FindFiles)->Unit(benchmark::kMillisecond);

void BM_FindCommand(benchmark::State& state) {
    tree();
    for (auto _ : state) {
        if (std::system("find . -name '*.txt' >/dev/null") != 0) state.SkipWithError("find failed");
    }
}
BENCHMARK(BM_FindCommand)->Unit(benchmark::kMillisecond);

}  // namespace
