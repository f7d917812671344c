#include "ordered_pool.h"

#include <sched.h>

#include <algorithm>
#include <iterator>
#include <thread>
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
    return {threads, 32 * std::size_t{threads}, 8 << 20, 64 << 10};
}

OrderedPool::OrderedPool(Print print, Limits limits) : print_(std::move(print)), limits_(limits) {
    limits_.threads = std::max(limits_.threads, 1u);
    limits_.window = std::max(limits_.window, names_per_give);
}

std::size_t OrderedPool::run(const Names& names, const Work& work) {
    work_ = &work;
    slots_.assign(limits_.window, Slot{});
    given_count_ = next_ = head_ = unsettled_ = waiting_bytes_ = 0;
    all_given_ = false;
    std::vector<std::jthread> helpers;
    if (limits_.threads > 1) {
        for (unsigned i = 0; i < limits_.threads; ++i) helpers.emplace_back([this] { work_through(true); });
    }
    std::vector<std::string> group;
    names([&](std::string name) {
        group.push_back(std::move(name));
        if (group.size() == names_per_give) give(group);
    });
    give(group);
    {
        const std::lock_guard lock(mutex_);
        all_given_ = true;
        given_.notify_all();
    }
    work_through(true);
    helpers.clear();
    return given_count_;
}

void OrderedPool::give(std::vector<std::string>& names) {
    std::unique_lock lock(mutex_);
    for (std::string& name : names) {
        if (given_count_ - head_ == slots_.size()) {
            given_.notify_all();
            slot_freed_.wait(lock, [this] { return given_count_ - head_ < slots_.size(); });
        }
        Slot& free = slot(given_count_++);
        free = Slot{};
        free.name = std::move(name);
    }
    names.clear();
    given_.notify_all();
    // On a single thread the work keeps pace with the names.
    if (limits_.threads == 1) {
        lock.unlock();
        work_through(false);
    }
}

// Work that throws ends the program, as it would on a single thread: waiting for an item that
// never ends would hang it instead.
void OrderedPool::work_through(bool wait) noexcept {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (next_ == given_count_) {
            if (all_given_ || !wait) return;
            given_.wait(lock, [this] { return next_ < given_count_ || all_given_; });
            continue;
        }
        const std::size_t index = next_++;
        Item item(*this, index, std::move(slot(index).name));
        lock.unlock();
        (*work_)(item);
        item.hand_over(true);
        lock.lock();
    }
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
    }
    printing_ = false;
}

void OrderedPool::settle() {
    unsettled_ = std::max(unsettled_, head_);
    while (unsettled_ < next_ && (slot(unsettled_).claimed || slot(unsettled_).done)) ++unsettled_;
    claimed_.notify_all();
}

std::optional<std::size_t> OrderedPool::changing(FileIdentity file, std::size_t before) {
    for (std::size_t i = head_; i < before; ++i) {
        const Slot& earlier = slot(i);
        if (!earlier.done && earlier.file == file) return i;
    }
    return std::nullopt;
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

void OrderedPool::Item::add(Note note) {
    bytes_ += note.text.size() + note_overhead;
    notes_.push_back(std::move(note));
    if (bytes_ >= pool_.limits_.batch) hand_over(false);
}

void OrderedPool::Item::hand_over(bool done) {
    std::unique_lock lock(pool_.mutex_);
    Slot& own = pool_.slot(index_);
    std::ranges::move(notes_, std::back_inserter(own.notes));
    own.bytes += bytes_;
    pool_.waiting_bytes_ += bytes_;
    notes_.clear();
    bytes_ = 0;
    if (done) {
        own.done = true;
        pool_.settle();
    }
    pool_.print_ready(lock);
    if (done) return;
    pool_.printed_.wait(lock, [&] { return own.notes.empty() || pool_.waiting_bytes_ <= pool_.limits_.budget; });
}

// Which file a name leads to changes when an earlier item replaces or deletes it. Looking only
// once every earlier item has claimed its file, an item finds each earlier one that works on the
// same file still holding the identity it claimed, or done with it.
void OrderedPool::Item::claim(const std::function<std::optional<FileIdentity>()>& identify) {
    std::unique_lock lock(pool_.mutex_);
    pool_.claimed_.wait(lock, [&] { return std::max(pool_.unsettled_, pool_.head_) >= index_; });
    for (;;) {
        lock.unlock();
        const std::optional<FileIdentity> file = identify();
        lock.lock();
        const std::optional<std::size_t> earlier = file ? pool_.changing(*file, index_) : std::nullopt;
        if (!earlier) {
            Slot& own = pool_.slot(index_);
            own.claimed = true;
            own.file = file;
            pool_.settle();
            return;
        }
        // Once printed, the item's slot may serve a later item.
        pool_.claimed_.wait(lock, [&] { return *earlier < pool_.head_ || pool_.slot(*earlier).done; });
    }
}
