// Loads and saves generated form bases of 50,000 and 200,000 items in the binary, text and XML
// formats, each set against reading or writing the same bytes in the same process, and the XML
// load also against a plain Xerces DOM parse of the same file. Every operation runs once
// untimed first, so the libraries' start-up stays out of both sides. Prints the medians of the
// runs, the ratios (medians of the ratios of each run's pair), whether the time per item stays
// the same from the smaller base to the larger, and whether each base saved, loaded and saved
// again gives the same bytes.
//
//   form_base_files_bench [--runs N] [--seed N] [--verbose] [--keep FOLDER]
//
// --verbose prints the times of every run as well. --keep leaves in FOLDER every base as first
// saved and as saved again after loading it (`<items>-first.vlf`, `<items>-again.vlf`, ...), so
// that the files written by two builds can be compared byte for byte.

#include "generated_base.h"
#include "private_windir.h"

#include <loomstore.h>

#include "files/safe_file_writer.h"

#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int32_t item_counts[] = {50'000, 200'000};
// The time per item at the larger base may exceed that at the smaller by this much and still
// count as linear: the larger base no longer fits the caches the smaller one fits.
constexpr double linear_tolerance = 1.25;
// Above the allocator's small sizes.
constexpr std::size_t merging_request = 4096;
// More than a run ever frees at once.
constexpr int keep_freed_memory = 1 << 30;

struct Format {
    const char* name;
    const char* extension;
    int32_t (*save)(FormBaseHandle, const char*);
    std::optional<double> load_goal;  // at most this many times reading the bytes
    std::optional<double> save_goal;  // at most this many times writing the bytes
};

// The binary load aims at 5.
const Format formats[] = {
    {"binary", "vlf", vlf_saveas_base, 8.0, 1.5},
    {"text", "txt", vlf_saveastext_base, std::nullopt, std::nullopt},
    {"xml", "xml", vlf_saveasxml_base, std::nullopt, 3.0},
};

using Clock = std::chrono::steady_clock;

double seconds_of(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "form_base_files_bench: %s\n", why.c_str());
    std::exit(1);
}

// Reads a whole file into `bytes`, which keeps its memory from one read to the next, so that
// the time is that of reading, not of the system handing out fresh pages.
void read_file(const std::string& path, std::string& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info;
    if (fd < 0 || ::fstat(fd, &info) != 0) fail("cannot read " + path);
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t read = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (read <= 0) fail("cannot read " + path);
        got += static_cast<std::size_t>(read);
    }
    ::close(fd);
}

std::string file_bytes(const std::string& path) {
    std::string bytes;
    read_file(path, bytes);
    return bytes;
}

// What a store operation is set against: the same bytes written as the store writes a file,
// through a temporary file that is synced and renamed over the target.
void write_bytes(const std::string& path, const std::string& bytes) { files::replace_file(path, bytes); }

void parse_dom(const std::string& path) {
    xercesc::XercesDOMParser parser;
    parser.parse(path.c_str());
    if (parser.getErrorCount() > 0 || !parser.getDocument()) fail("Xerces cannot parse " + path);
}

// Closing a base frees its items onto the allocator's fast lists, which the allocator merges at
// its next large request, whatever that request is for. That work belongs to the close, which
// is not timed, so it is done here rather than inside the next timed operation.
void closed(FormBaseHandle base) {
    vlf_close_base(base);
    // Through a volatile pointer, which keeps the compiler from dropping the pair.
    void* volatile request = std::malloc(merging_request);
    std::free(request);
}

FormBaseHandle opened(const std::string& path) {
    FormBaseHandle base = vlf_open_base(path.c_str());
    if (!base) fail("the store cannot open " + path);
    return base;
}

void saved(const Format& format, FormBaseHandle base, const std::string& path) {
    if (format.save(base, path.c_str()) != 1) fail(std::string("the store cannot save ") + path);
}

// A pair of timings per run, the store's operation and its yardstick, run back to back.
struct Pairs {
    std::vector<double> store;
    std::vector<double> yardstick;
    std::vector<double> ratios;

    void add(double store_seconds, double yardstick_seconds) {
        store.push_back(store_seconds);
        yardstick.push_back(yardstick_seconds);
        ratios.push_back(store_seconds / yardstick_seconds);
    }
};

struct Result {
    double store_median;
    double yardstick_median;
    double ratio;
};

Result result_of(const Pairs& pairs) { return {median(pairs.store), median(pairs.yardstick), median(pairs.ratios)}; }

class Bench {
public:
    Bench(int runs, uint64_t seed, bool verbose, std::string keep)
        : runs(runs), seed(seed), verbose(verbose), keep(std::move(keep)) {
        std::ofstream(name_folder() + "/vl_const") << generated_property_names();
        std::ofstream(name_folder() + "/vllib_const") << generated_widget_names();
        folder = name_folder();
    }

    void Run() {
        for (const int32_t items : item_counts) RunSize(items);
        PrintLinearity();
    }

    bool AllGoalsMet() const { return goals_met; }

private:
    void RunSize(int32_t items) {
        FormBaseHandle base = generated_base(seed, items);
        std::printf("\n%d items (seed %llu, %d runs; times are medians in milliseconds)\n", items,
                    static_cast<unsigned long long>(seed), runs);
        std::printf("  %-6s %-5s %10s %10s %7s  %s\n", "format", "op", "store", "bytes", "ratio", "goal");
        for (const Format& format : formats) RunFormat(format, base, items);
        closed(base);
    }

    void RunFormat(const Format& format, FormBaseHandle base, int32_t items) {
        const std::string first = Path("first", format), again = Path("again", format), store_out = Path("saved", format),
                          plain_out = Path("plain", format);
        saved(format, base, first);
        const std::string bytes = file_bytes(first);
        std::string read_back = bytes;
        CheckRoundTrip(format, first, again);

        // Each operation in a phase of its own, so that none runs in the wake of another kind.
        const auto load_seconds = [&] {
            FormBaseHandle reopened = nullptr;
            const double seconds = seconds_of([&] { reopened = opened(first); });
            closed(reopened);
            return seconds;
        };
        const Pairs load = Measure(format, "load", load_seconds, [&] { return seconds_of([&] { read_file(first, read_back); }); });
        const Pairs save = Measure(format, "save", [&] { return seconds_of([&] { saved(format, base, store_out); }); },
                                   [&] { return seconds_of([&] { write_bytes(plain_out, bytes); }); });
        Pairs dom;
        if (format.extension == std::string("xml"))
            dom = Measure(format, "DOM", load_seconds, [&] { return seconds_of([&] { parse_dom(first); }); });
        Keep(first, items);
        Keep(again, items);
        Report(format, "load", "read", load, format.load_goal, items);
        Report(format, "save", "write", save, format.save_goal, items);
        if (!dom.ratios.empty()) Report(format, "load", "DOM", dom, std::nullopt, items);
        for (const std::string& path : {first, again, store_out, plain_out}) std::filesystem::remove(path);
    }

    // Runs the store's operation and its yardstick back to back, once untimed, then `runs` times.
    Pairs Measure(const Format& format, const char* what, const std::function<double()>& store,
                  const std::function<double()>& yardstick) const {
        Pairs pairs;
        for (int run = -1; run < runs; ++run) {
            const double store_seconds = store();
            const double yardstick_seconds = yardstick();
            if (run < 0) continue;
            if (verbose)
                std::printf("    %s %s run %d: %.2f against %.2f\n", format.name, what, run + 1, store_seconds * 1e3,
                            yardstick_seconds * 1e3);
            pairs.add(store_seconds, yardstick_seconds);
        }
        return pairs;
    }

    // The base as saved, read back and saved again, must come out byte for byte the same.
    void CheckRoundTrip(const Format& format, const std::string& first, const std::string& again) {
        FormBaseHandle reopened = opened(first);
        saved(format, reopened, again);
        closed(reopened);
        const bool same = file_bytes(first) == file_bytes(again);
        std::printf("  %-6s round trip: %s (%zu bytes)\n", format.name, same ? "identical" : "DIFFERENT",
                    file_bytes(first).size());
        if (!same) fail(std::string(format.name) + " round trip changed the file");
    }

    void Report(const Format& format, const char* op, const char* yardstick, const Pairs& pairs,
                std::optional<double> goal, int32_t items) {
        const Result result = result_of(pairs);
        std::string verdict;
        if (goal) {
            const bool met = result.ratio <= *goal;
            goals_met = goals_met && met;
            char text[64];
            std::snprintf(text, sizeof text, "at most %.1f: %s", *goal, met ? "met" : "MISSED");
            verdict = text;
        }
        std::printf("  %-6s %-5s %10.2f %10.2f %7.2f  vs %s%s%s\n", format.name, op, result.store_median * 1e3,
                    result.yardstick_median * 1e3, result.ratio, yardstick, verdict.empty() ? "" : "; ",
                    verdict.c_str());
        per_item[std::string(format.name) + " " + op + " vs " + yardstick][items] = result.store_median / items;
    }

    void PrintLinearity() const {
        std::printf("\ntime per item at %d items / at %d items (linear: at most %.2f)\n", item_counts[1],
                    item_counts[0], linear_tolerance);
        for (const auto& [what, by_size] : per_item) {
            const double growth = by_size.at(item_counts[1]) / by_size.at(item_counts[0]);
            std::printf("  %-22s %5.2f  %s\n", what.c_str(), growth, growth <= linear_tolerance ? "linear" : "NOT LINEAR");
        }
    }

    void Keep(const std::string& path, int32_t items) const {
        if (keep.empty()) return;
        const std::filesystem::path file(path);
        std::filesystem::copy_file(file, keep + "/" + std::to_string(items) + "-" + file.filename().string(),
                                   std::filesystem::copy_options::overwrite_existing);
    }

    std::string Path(const char* stem, const Format& format) const {
        return folder + "/" + stem + "." + format.extension;
    }

    int runs;
    uint64_t seed;
    bool verbose;
    std::string keep;
    std::string folder;
    bool goals_met = true;
    std::map<std::string, std::map<int32_t, double>> per_item;
};

}  // namespace

int main(int argument_count, char** arguments) {
    int runs = 10;
    uint64_t seed = 2026;
    bool verbose = false;
    std::string keep;
    for (int at = 1; at < argument_count; ++at) {
        const std::string argument = arguments[at];
        if (at + 1 < argument_count && argument == "--runs") {
            runs = std::max(1, std::atoi(arguments[++at]));
        } else if (at + 1 < argument_count && argument == "--seed") {
            seed = std::strtoull(arguments[++at], nullptr, 10);
        } else if (at + 1 < argument_count && argument == "--keep") {
            keep = arguments[++at];
        } else if (argument == "--verbose") {
            verbose = true;
        } else {
            std::fprintf(stderr, "usage: form_base_files_bench [--runs N] [--seed N] [--verbose] [--keep FOLDER]\n");
            return 2;
        }
    }
    if (name_folder().empty()) fail("cannot make a temporary folder");
    // The process keeps what it frees, so that both sides of every pair work in memory the
    // process already has, as a program that has run a while does, instead of paying the
    // system for fresh pages a different number of times from run to run.
    mallopt(M_TRIM_THRESHOLD, keep_freed_memory);
    mallopt(M_MMAP_THRESHOLD, keep_freed_memory);
    xercesc::XMLPlatformUtils::Initialize();
    if (!keep.empty() && !std::filesystem::is_directory(keep)) fail("no folder " + keep);
    Bench bench(runs, seed, verbose, keep);
    bench.Run();
    std::printf("\ngoals: %s\n", bench.AllGoalsMet() ? "all met" : "some MISSED");
    return 0;
}
