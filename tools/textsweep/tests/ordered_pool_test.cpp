#include "ordered_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

OrderedPool::Names numbered_names(std::size_t count) {
    return [count](const OrderedPool::Take& take) {
        for (std::size_t i = 0; i < count; ++i) take("n" + std::to_string(i));
    };
}

// Uneven work, so that the threads finish out of order: now and then a pause, a name with no
// notes, and one name with far more notes than the pool may keep.
std::size_t notes_for(std::size_t index) {
    if (index == 37) return 20000;
    return index % 7 == 3 ? 0 : index % 13;
}

Texts expected_texts(std::size_t count) {
    Texts texts;
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t n = 0; n < notes_for(i); ++n) texts.push_back("n" + std::to_string(i) + "." + std::to_string(n));
    }
    return texts;
}

TEST(OrderedPool, PrintsInTheOrderOfTheNamesAndKeepsFewNotesWaiting) {
    constexpr std::size_t count = 400;
    const struct {
        unsigned threads;
        std::size_t window;
    } cases[] = {{1, 16}, {2, 16}, {4, 16}, {8, 64}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.threads);
        std::atomic<std::size_t> added{0};
        std::size_t printed = 0;
        std::size_t most_waiting = 0;
        Texts texts;
        OrderedPool pool(
            [&](const Note& note) {
                texts.push_back(note.text);
                ++printed;
                most_waiting = std::max(most_waiting, added.load() - printed);
            },
            {c.threads, c.window, 512, 128});

        const std::size_t given = pool.run(numbered_names(count), [&](OrderedPool::Item& item) {
            if (item.index() % 5 == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
            for (std::size_t n = 0; n < notes_for(item.index()); ++n) {
                ++added;
                item.add({Note::Kind::text, 0, item.name() + "." + std::to_string(n)});
            }
        });

        EXPECT_EQ(given, count);
        EXPECT_EQ(texts, expected_texts(count));
        // The name with many notes prints as it goes, however many names are in work beside it.
        EXPECT_LT(most_waiting, 2000u);
    }
}

TEST(OrderedPool, GivesNothingToWorkOnForNoNames) {
    bool worked = false;
    OrderedPool pool([](const Note&) {}, {4, 16, 512, 128});
    EXPECT_EQ(pool.run([](const OrderedPool::Take&) {}, [&](OrderedPool::Item&) { worked = true; }), 0u);
    EXPECT_FALSE(worked);
}

// Names of five files, some named twice in a row; replacing a file gives it a new identity, as
// a rename over it does, and a name without a file has none.
TEST(OrderedPool, WorksOnEachFileInTheOrderOfTheNamesThatChangeIt) {
    constexpr std::size_t count = 300;
    std::mutex files_mutex;
    std::map<std::size_t, std::size_t> inode_of_file;
    std::size_t last_inode = 0;
    for (std::size_t file = 0; file < 5; ++file) inode_of_file[file] = ++last_inode;
    // Each file's log of the names that changed it; only the claims keep the threads apart here.
    std::vector<std::vector<std::size_t>> changed_by(5);

    OrderedPool pool([](const Note&) {}, {4, 32, 512, 128});
    pool.run(numbered_names(count), [&](OrderedPool::Item& item) {
        const std::size_t i = item.index();
        const std::size_t file = (i / 2) % 6;
        item.claim([&]() -> std::optional<FileIdentity> {
            if (file == 5) return std::nullopt;
            const std::lock_guard lock(files_mutex);
            return FileIdentity{1, inode_of_file[file]};
        });
        if (file == 5) return;
        if (i % 3 == 0) std::this_thread::sleep_for(std::chrono::microseconds(100));
        changed_by[file].push_back(i);
        const std::lock_guard lock(files_mutex);
        inode_of_file[file] = ++last_inode;
    });

    for (std::size_t file = 0; file < 5; ++file) {
        SCOPED_TRACE(file);
        std::vector<std::size_t> expected;
        for (std::size_t i = 0; i < count; ++i) {
            if ((i / 2) % 6 == file) expected.push_back(i);
        }
        EXPECT_EQ(changed_by[file], expected);
    }
}

}  // namespace
