// Reads generated repositories of 10,000, 50,000 and 100,000 classes in three shapes (flat: no
// class inherits; one base: every class inherits one; a chain: each class inherits the one
// before it) with the compiler-service stand-in's reader, each run in a new process, against
// reading the same lines with the line reader it uses and against filling as much fresh memory
// as the read repository holds. For each it prints the medians of the runs, the time and the
// heap bytes per class, the load answer of the class with the most ancestors or descendants,
// and a run of pagesmith on the library; then whether the time per class at the largest size
// stays within twice that at the smallest and the bytes per class within a quarter.
//
//   qnhost_repository_bench [--runs N] [--verbose]

#include "host_repository.h"
#include "repository_reader.h"

#include "files/text_lines.h"
#include "run_timing.h"

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int class_counts[] = {10'000, 50'000, 100'000};
constexpr double time_tolerance = 2.0;
constexpr double memory_tolerance = 1.25;

enum class Shape { flat, one_base, chain };

struct ShapeInfo {
    Shape shape;
    const char* name;
};

constexpr ShapeInfo shapes[] = {{Shape::flat, "flat"}, {Shape::one_base, "one base"}, {Shape::chain, "chain"}};

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "qnhost_repository_bench: %s\n", why.c_str());
    std::exit(1);
}

// One library file: every class with a file line and two features, and its parent.
void write_library(const fs::path& folder, Shape shape, int classes) {
    fs::create_directories(folder);
    std::ofstream out(folder / "library.qnr", std::ios::binary);
    out << "library generated\npath /generated\n";
    for (int index = 0; index < classes; ++index) {
        out << "class C" << index << "\nfile /generated/c" << index << ".e\n";
        if (index > 0 && shape == Shape::one_base) out << "inherit C0\n";
        if (index > 0 && shape == Shape::chain) out << "inherit C" << index - 1 << "\n";
        out << "feature count\nattribute\ntype INTEGER\nfeature item\ntype C" << index << "\nargument i INTEGER\n";
    }
    if (!out.flush()) fail("cannot write " + (folder / "library.qnr").string());
}

// The yardstick: the lines the reader reads, read as it reads them.
std::size_t read_lines(const fs::path& folder) {
    std::ifstream in(folder / "library.qnr", std::ios::binary);
    std::size_t lines = 0;
    for (std::string line; files::read_line(in, line);) ++lines;
    return lines;
}

// The second yardstick: as many bytes as the repository holds, taken from the allocator in
// blocks of a descriptor's size and written once. On a machine where the first touch of a page
// is dear, this is most of a read.
void fill_fresh_memory(std::size_t bytes) {
    constexpr std::size_t block = 96;
    std::vector<char*> blocks;
    blocks.reserve(bytes / block);
    for (std::size_t index = 0; index < bytes / block; ++index) {
        blocks.push_back(static_cast<char*>(std::malloc(block)));
        std::memset(blocks.back(), 1, block);
    }
    for (char* each : blocks) std::free(each);
}

// What the allocator has handed out, in its heap and in mappings of their own.
std::size_t heap_in_use() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The class whose load answer is the largest: the base's descendants, the chain's last
// ancestors; in the flat shape any.
const qnhost::HostClass& busiest_class(const qnhost::HostRepository& repository, Shape shape) {
    const auto& classes = repository.clusters().front()->classes;
    return shape == Shape::chain ? *classes.back() : *classes.front();
}

// pagesmith on the library in the folder; its seconds, or a negative number when it failed.
double pagesmith_seconds(const std::string& pagesmith, const fs::path& repository, const fs::path& work) {
    fs::create_directories(work);
    std::vector<std::string> environment;
    for (char** each = environ; *each != nullptr; ++each) environment.emplace_back(*each);
    environment.push_back("QNHOST_REPOSITORY=" + repository.string());
    std::vector<char*> envp;
    for (auto& each : environment) envp.push_back(each.data());
    envp.push_back(nullptr);
    std::string program = pagesmith;
    std::string project = "/prj:generated";
    std::string index = "/ref:short";
    char* argv[] = {program.data(), project.data(), index.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, work.c_str());
    pid_t child = 0;
    int status = 0;
    const double seconds = seconds_of([&] {
        if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data()) != 0) return;
        waitpid(child, &status, 0);
    });
    posix_spawn_file_actions_destroy(&actions);
    return child != 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

// One run's figures.
struct Run {
    double read = 0;       // seconds
    double yardstick = 0;  // seconds
    double memory = 0;     // seconds of filling as much fresh memory
    double answer = 0;     // seconds of the busiest class's load answer
    std::size_t answered = 0;
    std::size_t bytes = 0;  // heap the read repository holds
};

// A run in a process of its own, as the service reads a repository once in the program that
// loads it: the heap starts empty and nothing is freed before the figures are taken.
Run run_once(const fs::path& folder, Shape shape) {
    int channel[2];
    if (pipe(channel) != 0) fail("cannot make a pipe");
    const pid_t child = fork();
    if (child < 0) fail("cannot fork");
    if (child == 0) {
        close(channel[0]);
        Run run;
        run.yardstick = seconds_of([&] { read_lines(folder); });
        const std::size_t before = heap_in_use();
        std::optional<qnhost::HostRepository> repository;
        run.read = seconds_of([&] { repository = qnhost::read_repository(folder.string()); });
        run.bytes = heap_in_use() - before;
        const auto& busiest = busiest_class(*repository, shape);
        run.answer = seconds_of([&] {
            const auto full = repository->full_class(busiest);
            run.answered = full->ancestors->items.size() + full->descendants->items.size();
        });
        run.memory = seconds_of([&] { fill_fresh_memory(run.bytes); });
        const bool sent = write(channel[1], &run, sizeof run) == static_cast<ssize_t>(sizeof run);
        _exit(sent ? 0 : 1);
    }
    close(channel[1]);
    Run run;
    const bool received = read(channel[0], &run, sizeof run) == static_cast<ssize_t>(sizeof run);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!received || !WIFEXITED(status) || WEXITSTATUS(status) != 0) fail("a run failed on " + folder.string());
    return run;
}

struct Figures {
    double read = 0;  // the medians of the runs
    double yardstick = 0;
    double memory = 0;
    double answer = 0;
    std::size_t answered = 0;
    double bytes = 0;
    double pagesmith = -1;  // seconds, negative when it was not run or failed
};

Figures measure(const fs::path& folder, Shape shape, int runs, bool verbose, const std::string& pagesmith) {
    // Untimed first, so that the page cache holds the file for every run.
    read_lines(folder);
    std::vector<double> reads, yardsticks, memories, answers, bytes;
    Figures figures;
    for (int count = 0; count < runs; ++count) {
        const Run run = run_once(folder, shape);
        reads.push_back(run.read);
        yardsticks.push_back(run.yardstick);
        memories.push_back(run.memory);
        answers.push_back(run.answer);
        bytes.push_back(static_cast<double>(run.bytes));
        figures.answered = run.answered;
        if (verbose) {
            std::printf("    run %d: read %.4f s, lines %.4f s, memory %.4f s, answer %.6f s, %zu bytes\n",
                        count + 1, run.read, run.yardstick, run.memory, run.answer, run.bytes);
        }
    }
    figures.read = median(reads);
    figures.yardstick = median(yardsticks);
    figures.memory = median(memories);
    figures.answer = median(answers);
    figures.bytes = median(bytes);
    if (!pagesmith.empty()) figures.pagesmith = pagesmith_seconds(pagesmith, folder, folder / "work");
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 5;
    bool verbose = false;
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        if (argument == "--runs" && index + 1 < argc) runs = std::max(1, std::atoi(argv[++index]));
        else if (argument == "--verbose") verbose = true;
        else fail("usage: qnhost_repository_bench [--runs N] [--verbose]");
    }
    const std::string pagesmith = fs::exists(PAGESMITH) ? PAGESMITH : "";
    char pattern[] = "/tmp/qnhost_repository_bench.XXXXXX";
    if (mkdtemp(pattern) == nullptr) fail("cannot make a temporary folder");
    const fs::path root(pattern);

    bool all_linear = true;
    std::printf("%-9s %8s %8s %8s %6s %8s %6s %9s %8s %16s %11s\n", "shape", "classes", "read s", "lines s", "ratio",
                "memory s", "ratio", "us/class", "B/class", "answer s (n)", "pagesmith s");
    for (const ShapeInfo& info : shapes) {
        std::map<int, Figures> by_count;
        for (int classes : class_counts) {
            const fs::path folder = root / (std::string(info.name) + "-" + std::to_string(classes));
            write_library(folder, info.shape, classes);
            const Figures figures = measure(folder, info.shape, runs, verbose, pagesmith);
            by_count[classes] = figures;
            std::printf("%-9s %8d %8.4f %8.4f %6.1f %8.4f %6.2f %9.3f %8.0f %9.5f (%5zu) %11.2f\n", info.name,
                        classes, figures.read, figures.yardstick, figures.read / figures.yardstick, figures.memory,
                        figures.read / figures.memory, figures.read / classes * 1e6, figures.bytes / classes,
                        figures.answer, figures.answered, figures.pagesmith);
            fs::remove_all(folder);
        }
        const int smallest = class_counts[0];
        const int largest = class_counts[std::size(class_counts) - 1];
        const double time_growth = (by_count[largest].read / largest) / (by_count[smallest].read / smallest);
        const double memory_growth = (by_count[largest].bytes / largest) / (by_count[smallest].bytes / smallest);
        const bool linear = time_growth <= time_tolerance && memory_growth <= memory_tolerance;
        all_linear = all_linear && linear;
        std::printf("%-9s time per class %d/%d: %.2f (at most %.2f), bytes per class: %.2f (at most %.2f): %s\n",
                    info.name, largest, smallest, time_growth, time_tolerance, memory_growth, memory_tolerance,
                    linear ? "linear" : "NOT linear");
    }
    fs::remove_all(root);
    if (pagesmith.empty()) std::printf("pagesmith not found at %s: not run\n", PAGESMITH);
    return all_linear ? 0 : 1;
}
