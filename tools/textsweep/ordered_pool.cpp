#include "ordered_pool.h"

#include <sched.h>

#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>

namespace {

// What a note costs beside its text, so that many empty notes count too.
constexpr std::size_t note_overhead = sizeof(Note);
// Names are given to the threads in groups, which wakes them far less often than one by one.
constexpr std::size_t names_per_give = 16;

unsigned usable_processors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(std::max(CPU_COUNT(&set), 1));
    return std::max(std::thread::hardware_concurrency(), 1u);
}

}  // namespace

OrderedPool::Limits OrderedPool::default_limits() {
    const unsigned threads = usable_processors();
    // A wide window lets the threads go on while the first file not yet printed waits for a
    // processor: on a busy machine, a window of a few names per thread stalls them all.
    return {threads, 4096, 8 << 20, 64 << 10};
}

OrderedPool::OrderedPool(Print print, Limits limits) : print_(std::move(print)), limits_(limits) {
    limits_.threads = std::max(limits_.threads, 1u);
    limits_.window = std::max(limits_.window, names_per_give);
}

// An exception from the names would leave the threads waiting for more of them forever: it goes
// on once the work on the names given is done.
std::size_t OrderedPool::run(const Names& names, const Work& work, const Changes& changes) {
    work_ = &work;
    slots_ = std::vector<Slot>(limits_.window);
    given_count_ = next_ = head_ = waiting_bytes_ = 0;
    latest_change_.clear();
    all_given_ = false;
    std::vector<std::jthread> helpers = start_helpers();
    std::vector<Given> group;
    const auto hand_over = [&](Given given) {
        const bool moves_names = given.change.moves_names;
        group.push_back(std::move(given));
        if (group.size() < names_per_give && !moves_names) return;
        give(group);
        if (!moves_names) return;
        std::unique_lock lock(mutex_);
        wait_until_done(lock, given_count_ - 1);
    };
    std::size_t told = 0;
    std::exception_ptr failure;
    try {
        names(
            [&](std::string name) {
                // A single thread works on the names in turn anyway.
                Change change = changes && limits_.threads > 1 ? changes(name) : Change{};
                hand_over({std::move(name), std::move(change), std::nullopt});
            },
            [&](Note note) {
                ++told;
                hand_over({std::string(), Change{}, std::move(note)});
            });
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        give(group);
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
    {
        const std::lock_guard lock(mutex_);
        all_given_ = true;
        given_.notify_all();
    }
    work_through(true);
    helpers.clear();
    if (failure) std::rethrow_exception(failure);
    return given_count_ - told;
}

// The giving thread bounds the run while the work keeps pace with it. Without helpers it does
// the work itself, as names come.
std::vector<std::jthread> OrderedPool::start_helpers() {
    std::vector<std::jthread> helpers;
    try {
        helpers.reserve(limits_.threads - 1);
        while (helpers.size() + 1 < limits_.threads) helpers.emplace_back([this] { work_through(true); });
    } catch (const std::exception&) {
        limits_.threads = static_cast<unsigned>(helpers.size() + 1);
    }
    return helpers;
}

void OrderedPool::give(std::vector<Given>& names) {
    std::unique_lock lock(mutex_);
    for (Given& given : names) {
        const std::size_t index = given_count_;
        if (index - head_ == slots_.size()) {
            given_.notify_one();
            wait_for_printing(lock, slot_freed_, [&] { return index - head_ < slots_.size(); });
        }
        Slot& free = slot(index);
        free.name = std::move(given.name);
        free.notes.clear();
        free.bytes = 0;
        free.entry = std::move(given.change.entry);
        free.previous.reset();
        free.moves_names = given.change.moves_names;
        free.told = std::move(given.told);
        free.done = false;
        if (free.entry) {
            const auto [latest, first] = latest_change_.try_emplace(*free.entry, index);
            if (!first) free.previous = std::exchange(latest->second, index);
        }
        // The slot is filled before the threads may take it.
        given_count_ = index + 1;
    }
    names.clear();
    given_.notify_one();
    // On a single thread the work keeps pace with the names.
    if (limits_.threads == 1) {
        lock.unlock();
        work_through(false);
    }
}

void OrderedPool::wait_until_done(std::unique_lock<std::mutex>& lock, std::size_t index) {
    done_.wait(lock, [&] { return is_done(index); });
}

// An exception would leave the other threads waiting for an item that never ends.
void OrderedPool::work_through(bool wait) noexcept {
    for (;;) {
        if (const std::optional<std::size_t> index = take_next()) {
            // Names are handed out with one wake-up each time, so each thread that takes one
            // wakes the next while names are left.
            if (idle_threads_ > 0 && next_ < given_count_) wake_idle_thread();
            work_on(*index);
            continue;
        }
        std::unique_lock lock(mutex_);
        if (next_ < given_count_) continue;
        if (all_given_ || !wait) return;
        ++idle_threads_;
        given_.wait(lock, [this] { return next_ < given_count_ || all_given_; });
        --idle_threads_;
    }
}

std::optional<std::size_t> OrderedPool::take_next() {
    std::size_t index = next_;
    do {
        if (index == given_count_) return std::nullopt;
    } while (!next_.compare_exchange_weak(index, index + 1));
    return index;
}

void OrderedPool::wake_idle_thread() {
    const std::lock_guard lock(mutex_);
    given_.notify_one();
}

void OrderedPool::work_on(std::size_t index) {
    Slot& own = slot(index);
    Item item(*this, index, std::move(own.name));
    if (own.previous || own.moves_names) {
        std::unique_lock lock(mutex_);
        if (own.previous) done_.wait(lock, [&] { return is_done(*own.previous); });
        if (own.moves_names) wait_for_printing(lock, printed_, [&] { return head_ == index; });
    }
    if (own.told) {
        item.add(std::move(*own.told));
        own.told.reset();
    } else {
        (*work_)(item);
    }
    item.finish();
}

// A thread that waits for the printing prints first: the work on the names before may have ended
// without it. Work that ends without the lock afterwards sees the thread waiting and prints.
template <class Ready>
void OrderedPool::wait_for_printing(std::unique_lock<std::mutex>& lock, std::condition_variable& printing,
                                    Ready ready) {
    if (ready()) return;
    ++waiting_for_printing_;
    print_ready(lock);
    printing.wait(lock, ready);
    --waiting_for_printing_;
}

// The printing thread lets go of the lock while it prints, so the others go on working; a thread
// that finds another printing leaves its notes to it, as that one looks again before it stops.
void OrderedPool::print_ready(std::unique_lock<std::mutex>& lock) {
    if (printing_) return;
    printing_ = true;
    while (head_ < next_) {
        Slot& first = slot(head_);
        if (!first.notes.empty()) {
            const std::vector<Note> notes = std::exchange(first.notes, {});
            const std::size_t bytes = std::exchange(first.bytes, 0);
            lock.unlock();
            for (const Note& note : notes) print_(note);
            lock.lock();
            waiting_bytes_ -= bytes;
            printed_.notify_all();
            continue;
        }
        if (!first.done) break;
        ++head_;
        slot_freed_.notify_one();
        printed_.notify_all();
    }
    printing_ = false;
}

// Once printed, an item's slot may serve a later item.
bool OrderedPool::is_done(std::size_t index) {
    return index < head_ || slot(index).done;
}

OrderedPool::Slot& OrderedPool::slot(std::size_t index) {
    return slots_[index % slots_.size()];
}

OrderedPool::Item::Item(OrderedPool& pool, std::size_t index, std::string name)
    : pool_(pool), index_(index), name_(std::move(name)) {}

std::size_t OrderedPool::Item::index() const {
    return index_;
}

const std::string& OrderedPool::Item::name() const {
    return name_;
}

void OrderedPool::Item::wait_until_first() {
    std::unique_lock lock(pool_.mutex_);
    pool_.wait_for_printing(lock, pool_.printed_, [&] { return pool_.head_ == index_; });
}

// Messages' texts in a row make one note, which costs the printing thread far less than a note
// each; they are still printed one by one, as they were made.
void OrderedPool::Item::add_text(std::string_view text) {
    if (notes_.empty() || notes_.back().kind != Note::Kind::text) {
        notes_.emplace_back();
        bytes_ += note_overhead;
    }
    Note& texts = notes_.back();
    texts.text += text;
    texts.ends.push_back(texts.text.size());
    bytes_ += text.size() + sizeof(std::size_t);
    hand_over_when_full();
}

void OrderedPool::Item::add(Note note) {
    bytes_ += note.text.size() + note_overhead;
    notes_.push_back(std::move(note));
    hand_over_when_full();
}

void OrderedPool::Item::hand_over_when_full() {
    if (bytes_ < pool_.limits_.batch) return;
    std::unique_lock lock(pool_.mutex_);
    hand_over(lock, false);
}

// Work that hands nothing over and changes nothing ends without the lock. Its end goes unseen
// until a thread prints, unless notes wait for it or a thread waits for the printing; whichever
// of it and the printing thread comes second sees the other.
void OrderedPool::Item::finish() {
    Slot& own = pool_.slot(index_);
    if (notes_.empty() && !own.entry && !own.moves_names) {
        own.done = true;
        if (pool_.waiting_bytes_ == 0 && pool_.waiting_for_printing_ == 0) return;
        std::unique_lock lock(pool_.mutex_);
        pool_.print_ready(lock);
        return;
    }
    std::unique_lock lock(pool_.mutex_);
    hand_over(lock, true);
}

void OrderedPool::Item::hand_over(std::unique_lock<std::mutex>& lock, bool done) {
    Slot& own = pool_.slot(index_);
    std::ranges::move(notes_, std::back_inserter(own.notes));
    own.bytes += bytes_;
    pool_.waiting_bytes_ += bytes_;
    notes_.clear();
    bytes_ = 0;
    if (done) {
        own.done = true;
        if (own.entry) {
            const auto latest = pool_.latest_change_.find(*own.entry);
            if (latest->second == index_) pool_.latest_change_.erase(latest);
        }
        pool_.done_.notify_all();
    }
    pool_.print_ready(lock);
    // Once printed, the item's slot may serve a later item.
    pool_.wait_for_printing(lock, pool_.printed_, [&] {
        return index_ < pool_.head_ || own.notes.empty() || pool_.waiting_bytes_ <= pool_.limits_.budget;
    });
}
