#pragma once

#include <utility>

namespace win32 {

// The layer's state lives until the process ends, as a window system's does: a program may still
// destroy its windows, fonts and timers from its own static destructors, whichever of its statics
// and the layer's were made first.
template <class State, class... Arguments>
State& lasting_state(Arguments&&... arguments) {
    return *new State{std::forward<Arguments>(arguments)...};
}

}  // namespace win32
