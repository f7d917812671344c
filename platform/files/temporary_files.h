#pragma once

#include <signal.h>

#include <cstddef>
#include <string>

namespace files {

// A stretch in which a temporary file is created, renamed or removed together with the note of
// its name, so the interrupt cleanup sees both or neither: this thread takes no signal until it
// ends, and a cleanup running in another thread waits for it. Once a cleanup has begun, a thread
// that would begin a stretch waits for the end of the process instead.
class UninterruptedSection {
public:
    UninterruptedSection();
    ~UninterruptedSection();
    UninterruptedSection(const UninterruptedSection&) = delete;
    UninterruptedSection& operator=(const UninterruptedSection&) = delete;

private:
    sigset_t previous_;
};

// Notes the name of a temporary file for the interrupt cleanup; answers its place, which
// forget_temporary_file takes. Both only within an UninterruptedSection.
std::size_t note_temporary_file(const std::string& path);
void forget_temporary_file(std::size_t place);

}  // namespace files
