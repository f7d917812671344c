/*
 * Hands out handle numbers from a growing list of slots and a first-in, first-out queue of freed
 * ones. New slots are preferred until more than 1024 freed ones wait or the slots run out; then
 * the one freed longest ago comes back.
 */
#include <deque>
#include <stdexcept>
#include <vector>

#include "../lasting_state.h"
#include "handle_table.h"

namespace win32 {
namespace {

constexpr std::uint32_t max_slots = 0xFFFF;
constexpr std::uint32_t max_generation = 0x7FFF;
constexpr std::size_t reuse_delay = 1024;

struct HandleSpace {
    std::vector<std::uint32_t> generations;  // the generation each slot gave out last
    std::deque<std::uint32_t> free;
};

HandleSpace& space() {
    static HandleSpace& handles = lasting_state<HandleSpace>();
    return handles;
}

}  // namespace

std::uint32_t allocate_handle() {
    HandleSpace& handles = space();
    std::uint32_t slot;
    if (handles.free.size() > reuse_delay || handles.generations.size() == max_slots) {
        if (handles.free.empty()) throw std::runtime_error("no handle left");
        slot = handles.free.front();
        handles.free.pop_front();
    } else {
        slot = static_cast<std::uint32_t>(handles.generations.size());
        handles.generations.push_back(0);
    }
    std::uint32_t& generation = handles.generations[slot];
    // Generations run from 1 to 0x7FFF and wrap to 1, so no handle is 0. The first is 0x00010001.
    generation = generation % max_generation + 1;
    return generation << 16 | (slot + 1);
}

void release_handle(std::uint32_t handle) { space().free.push_back((handle & 0xFFFF) - 1); }

}  // namespace win32
