#pragma once

#include "entry_key.h"
#include "note.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

// Works on a stream of names on several threads, while the notes of the work are printed in the
// order of the names, exactly as one thread working through them in turn prints them. The
// work begins with the first names, while the calling thread goes on giving more; once it has
// given them all, it works too. Whichever thread finds the next notes ready prints them, one
// thread at a time.
//
// Memory stays bounded however many names there are: at most `window` names are waiting, in
// work or not yet printed, and a thread that hands over notes waits, while the notes of all names
// together pass `budget` bytes, until its notes are printed; the first name not yet printed
// prints as it goes.
class OrderedPool {
public:
    class Item;
    using Take = std::function<void(std::string name)>;
    // A note printed at its place among the names, without work.
    using Tell = std::function<void(Note note)>;
    // Gives the names to work on to `take`, in order, and notes between them to `tell`.
    using Names = std::function<void(const Take& take, const Tell& tell)>;
    using Work = std::function<void(Item& item)>;
    // Called by one thread at a time, in the order of the names.
    using Print = std::function<void(const Note& note)>;

    // What the work on a name changes, as the thread giving the names finds it, in turn.
    struct Change {
        // The folder entry the work replaces or deletes; none when it changes none.
        std::optional<EntryKey> entry;
        // Names may lead elsewhere once the work is done (it deletes a link to a folder): the work
        // begins once the work on every earlier name is done, and later names are looked at once
        // it is done itself.
        bool moves_names = false;
    };
    using Changes = std::function<Change(const std::string& name)>;

    struct Limits {
        // The threads that work, the calling thread among them: it gives the names first, and
        // the others leave it a processor to do so. One thread does all the work on the calling
        // thread, as names come.
        unsigned threads;
        std::size_t window;
        std::size_t budget;
        // The work on a name hands its notes over for printing each time they reach this many bytes.
        std::size_t batch;
    };
    // As many threads as the process may use processors, so a run pinned to one processor works
    // on a single thread.
    static Limits default_limits();

    explicit OrderedPool(Print print, Limits limits = default_limits());

    // Returns the number of names given, once the work on each is done and printed.
    // With `changes`, the work on a name begins only when the work on each earlier name that
    // changes the same entry is done, so it finds the entry as the earlier work left it. When
    // `names` throws, the work on the names given before is done and printed, and the exception
    // goes on from here. Work or changes that throw end the program. Threads that cannot be
    // started leave the work to those that can.
    std::size_t run(const Names& names, const Work& work, const Changes& changes = nullptr);

private:
    struct Slot {
        std::string name;
        // Handed over and not yet printed.
        std::vector<Note> notes;
        std::size_t bytes = 0;
        std::optional<EntryKey> entry;
        // The latest earlier item that changes the same entry.
        std::optional<std::size_t> previous;
        bool moves_names = false;
        // A note given in place of a name.
        std::optional<Note> told;
        // Set without the lock by work that ends with nothing to hand over.
        std::atomic<bool> done = false;
    };
    struct Given {
        std::string name;
        Change change;
        std::optional<Note> told;
    };

    // The threads that work beside the calling one; fewer than asked when some cannot start.
    std::vector<std::jthread> start_helpers();

    void give(std::vector<Given>& names);
    // Called by the giving thread with the lock held.
    void wait_until_done(std::unique_lock<std::mutex>& lock, std::size_t index);
    // Without `wait`, returns as soon as no given name waits for work.
    void work_through(bool wait) noexcept;
    // The next name given and not yet taken, if any.
    std::optional<std::size_t> take_next();
    void wake_idle_thread();
    void work_on(std::size_t index);
    // Waits, with the lock held, for `ready`, which printing makes true.
    template <class Ready>
    void wait_for_printing(std::unique_lock<std::mutex>& lock, std::condition_variable& printing, Ready ready);
    void print_ready(std::unique_lock<std::mutex>& lock);
    bool is_done(std::size_t index);
    Slot& slot(std::size_t index);

    Print print_;
    Limits limits_;
    const Work* work_ = nullptr;

    std::mutex mutex_;
    // Names were given, or the last of them.
    std::condition_variable given_;
    // A slot of the window came free.
    std::condition_variable slot_freed_;
    // An item was done.
    std::condition_variable done_;
    // Notes were printed.
    std::condition_variable printed_;
    std::vector<Slot> slots_;
    // Names given so far, changed with the lock held, and the next one to work on.
    std::atomic<std::size_t> given_count_ = 0;
    std::atomic<std::size_t> next_ = 0;
    // The first name not yet printed.
    std::size_t head_ = 0;
    bool all_given_ = false;
    std::atomic<unsigned> idle_threads_ = 0;
    // Work that ends without the lock leaves the printing to others unless notes wait for it or
    // a thread waits for the printing to go on.
    std::atomic<std::size_t> waiting_bytes_ = 0;
    std::atomic<unsigned> waiting_for_printing_ = 0;
    // For each entry that items in the window change, the latest of them.
    std::unordered_map<EntryKey, std::size_t, EntryKeyHash> latest_change_;
    bool printing_ = false;
};

// The work on one name and the notes it adds.
class OrderedPool::Item {
public:
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    // The name's place among the names, from 0.
    std::size_t index() const;
    const std::string& name() const;
    // A message's text, printed as it stands.
    void add_text(std::string_view text);
    // Any other note.
    void add(Note note);
    // Returns once every earlier name is printed. Work that needs much memory waits for it, so
    // that one such work at a time holds memory; the first name never waits for another.
    void wait_until_first();

private:
    friend class OrderedPool;
    Item(OrderedPool& pool, std::size_t index, std::string name);
    void hand_over_when_full();
    void finish();
    // Called with the pool's lock held.
    void hand_over(std::unique_lock<std::mutex>& lock, bool done);

    OrderedPool& pool_;
    std::size_t index_;
    std::string name_;
    std::vector<Note> notes_;
    std::size_t bytes_ = 0;
};
