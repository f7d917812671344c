#include "ordered_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

OrderedPool::Names numbered_names(std::size_t count) {
    return [count](const OrderedPool::Take& take, const OrderedPool::Tell&) {
        for (std::size_t i = 0; i < count; ++i) take("n" + std::to_string(i));
    };
}

// Uneven work, so that the threads finish out of order: now and then a pause, a name with no
// notes, one with many, and one with far more notes than the pool may keep.
std::size_t notes_for(std::size_t index) {
    if (index == 37) return 20000;
    if (index == 5) return 30;
    return index % 7 == 3 ? 0 : 1;
}

// The messages of a note, one by one.
Texts messages_of(const Note& note) {
    Texts messages;
    std::size_t start = 0;
    for (const std::size_t end : note.ends) {
        messages.push_back(note.text.substr(start, end - start));
        start = end;
    }
    return messages;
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
    } cases[] = {{1, 16}, {2, 16}, {4, 16}, {8, 4096}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.threads);
        std::atomic<std::size_t> added{0};
        std::size_t printed = 0;
        std::size_t most_waiting = 0;
        Texts texts;
        OrderedPool pool(
            [&](const Note& note) {
                for (const std::string& message : messages_of(note)) {
                    texts.push_back(message);
                    ++printed;
                    most_waiting = std::max(most_waiting, added.load() - printed);
                }
            },
            {c.threads, c.window, 512, 128});

        const std::size_t given = pool.run(numbered_names(count), [&](OrderedPool::Item& item) {
            if (item.index() % 5 == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
            for (std::size_t n = 0; n < notes_for(item.index()); ++n) {
                ++added;
                item.add_text(item.name() + "." + std::to_string(n));
            }
        });

        EXPECT_EQ(given, count);
        EXPECT_EQ(texts, expected_texts(count));
        // The name with many messages prints as it goes, and the messages of names done after it
        // wait with their threads, however wide the window.
        EXPECT_LT(most_waiting, 100u);
    }
}

TEST(OrderedPool, LetsWorkWaitUntilEveryEarlierNameIsPrinted) {
    std::atomic<std::size_t> printed{0};
    std::vector<std::size_t> printed_before;
    std::mutex waited_mutex;
    std::vector<std::size_t> waited;

    OrderedPool pool([&](const Note& note) { printed += note.ends.size(); }, {4, 64, 512, 128});
    pool.run(numbered_names(200), [&](OrderedPool::Item& item) {
        if (item.index() % 20 == 7) {
            item.wait_until_first();
            const std::lock_guard lock(waited_mutex);
            waited.push_back(item.index());
            printed_before.push_back(printed);
        } else if (item.index() % 3 == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        item.add_text(item.name());
    });

    // One note per name: as many notes printed as names before.
    EXPECT_EQ(printed_before, waited);
    EXPECT_EQ(waited.size(), 10u);
}

// A search for a rare text: most names make no notes, and their work ends without the lock. The
// notes of the others still print in order and before the window moves past them, and work that
// waits for the names before it to be printed is woken.
TEST(OrderedPool, PrintsTheFewNotesAmongQuietNames) {
    constexpr std::size_t count = 3000;
    const auto has_note = [](std::size_t index) { return index % 97 == 0; };
    const auto notes_before = [&](std::size_t index) {
        std::size_t notes = 0;
        for (std::size_t i = 0; i < index; ++i) notes += has_note(i) ? 1 : 0;
        return notes;
    };
    const struct {
        unsigned threads;
        std::size_t window;
    } cases[] = {{1, 16}, {2, 16}, {8, 16}, {8, 4096}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.threads << " threads, window " << c.window);
        std::atomic<std::size_t> printed{0};
        Texts texts;
        std::atomic<std::size_t> late{0};
        std::atomic<std::size_t> waited_wrongly{0};
        OrderedPool pool(
            [&](const Note& note) {
                for (const std::string& message : messages_of(note)) texts.push_back(message);
                printed += note.ends.size();
            },
            {c.threads, c.window, 512, 128});

        pool.run(numbered_names(count), [&](OrderedPool::Item& item) {
            const std::size_t index = item.index();
            // The window holds this name, so every name a window before it is printed.
            if (index >= c.window && printed < notes_before(index - c.window + 1)) ++late;
            if (index % 250 == 11) {
                item.wait_until_first();
                if (printed != notes_before(index)) ++waited_wrongly;
            }
            if (has_note(index)) item.add_text(item.name());
        });

        Texts expected;
        for (std::size_t i = 0; i < count; i += 97) expected.push_back("n" + std::to_string(i));
        EXPECT_EQ(texts, expected);
        EXPECT_EQ(late, 0u);
        EXPECT_EQ(waited_wrongly, 0u);
    }
}

TEST(OrderedPool, GivesNothingToWorkOnForNoNames) {
    bool worked = false;
    OrderedPool pool([](const Note&) {}, {4, 16, 512, 128});
    EXPECT_EQ(pool.run([](const OrderedPool::Take&, const OrderedPool::Tell&) {},
                       [&](OrderedPool::Item&) { worked = true; }),
              0u);
    EXPECT_FALSE(worked);
}

// Every seventh name has a note told before it; names stop with an exception after 150.
TEST(OrderedPool, PrintsToldNotesInPlaceAndEndsTheWorkOnTheNamesGivenBeforeAThrow) {
    for (const unsigned threads : {1u, 4u}) {
        SCOPED_TRACE(threads);
        Texts texts;
        OrderedPool pool(
            [&](const Note& note) {
                for (const std::string& message : messages_of(note)) texts.push_back(message);
            },
            {threads, 16, 512, 128});
        const auto names = [](const OrderedPool::Take& take, const OrderedPool::Tell& tell) {
            for (std::size_t i = 0; i < 150; ++i) {
                if (i % 7 == 0) tell({Note::Kind::text, 0, "told " + std::to_string(i), {6 + std::to_string(i).size()}, {}});
                take("n" + std::to_string(i));
            }
            throw std::runtime_error("no more names");
        };

        EXPECT_THROW(pool.run(names,
                              [](OrderedPool::Item& item) {
                                  if (item.index() % 5 == 0) std::this_thread::sleep_for(std::chrono::microseconds(100));
                                  item.add_text(item.name());
                              }),
                     std::runtime_error);

        Texts expected;
        for (std::size_t i = 0; i < 150; ++i) {
            if (i % 7 == 0) expected.push_back("told " + std::to_string(i));
            expected.push_back("n" + std::to_string(i));
        }
        EXPECT_EQ(texts, expected);
    }
}

// Names of five entries, each named twice in a row and again further on, and names that change
// none; only the pool keeps the threads apart on the log of each entry.
TEST(OrderedPool, WorksOnTheNamesOfOneEntryInTurn) {
    constexpr std::size_t count = 300;
    const auto entry_of = [](std::size_t index) { return (index / 2) % 6; };
    std::vector<std::vector<std::size_t>> changed_by(5);

    OrderedPool pool([](const Note&) {}, {4, 32, 512, 128});
    pool.run(
        numbered_names(count),
        [&](OrderedPool::Item& item) {
            const std::size_t entry = entry_of(item.index());
            if (entry == 5) return;
            if (item.index() % 3 == 0) std::this_thread::sleep_for(std::chrono::microseconds(100));
            changed_by[entry].push_back(item.index());
        },
        [&](const std::string& name) {
            const std::size_t entry = entry_of(std::stoul(name.substr(1)));
            if (entry == 5) return OrderedPool::Change{};
            return OrderedPool::Change{EntryKey{1, 2, std::to_string(entry)}};
        });

    for (std::size_t entry = 0; entry < 5; ++entry) {
        SCOPED_TRACE(entry);
        std::vector<std::size_t> expected;
        for (std::size_t i = 0; i < count; ++i) {
            if (entry_of(i) == entry) expected.push_back(i);
        }
        EXPECT_EQ(changed_by[entry], expected);
    }
}

TEST(OrderedPool, WorksAloneOnANameThatMovesNames) {
    std::atomic<std::size_t> finished{0};
    std::atomic<bool> moved{false};
    std::size_t finished_before_moving = 0;
    std::size_t looked_too_early = 0;

    OrderedPool pool([](const Note&) {}, {4, 32, 512, 128});
    pool.run(
        numbered_names(100),
        [&](OrderedPool::Item& item) {
            if (item.name() == "n40") {
                finished_before_moving = finished;
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                moved = true;
            } else if (item.index() % 3 == 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(300));
            }
            ++finished;
        },
        [&](const std::string& name) {
            const std::size_t index = std::stoul(name.substr(1));
            if (index > 40 && !moved) ++looked_too_early;
            return OrderedPool::Change{std::nullopt, index == 40};
        });

    EXPECT_EQ(finished_before_moving, 40u);
    EXPECT_EQ(looked_too_early, 0u);
}

}  // namespace
