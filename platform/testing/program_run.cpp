/*
 * Runs a program as a child process and collects what it writes and how it ends. StartedProgram
 * owns the child's id and the read ends of two pipes from its constructor to its destructor;
 * finish() empties the pipes and then reaps the child. run_program() does both in one call.
 * run_scripted() builds on that: it writes the script, sets the environment the child inherits,
 * and splits the collected text into lines and message boxes.
 */
#include "testing/program_run.h"

#include "testing/scoped_environment.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

namespace {

// The error is a parameter because posix_spawn() returns its code, while the other calls here
// leave theirs in errno.
[[noreturn]] void fail(int error, const char* what) { throw std::system_error(error, std::generic_category(), what); }

// A pipe the child writes into: a file would count against a file-size limit the test sets.
class Pipe {
public:
    Pipe() {
        // Close-on-exec does not reach the copies that dup2 makes on 1 and 2 in the child.
        if (::pipe2(ends_, O_CLOEXEC) != 0) fail(errno, "pipe2");
    }
    ~Pipe() {
        // An end that was handed over is -1 and is skipped.
        for (const int end : ends_)
            if (end >= 0) ::close(end);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    int write_end() const { return ends_[1]; }
    // The read end, which the pipe no longer closes; the write end is closed.
    int take_read_end() {
        ::close(std::exchange(ends_[1], -1));
        return std::exchange(ends_[0], -1);
    }

private:
    int ends_[2] = {-1, -1};
};

// Reads both pipes until the child closed them, so neither fills up while the other is read.
void drain(int out, std::string& output, int err, std::string& errors) {
    pollfd fds[] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
    std::string* texts[] = {&output, &errors};
    int open = 2;
    char buffer[4096];
    while (open > 0) {
        // Waits without a time limit until at least one pipe has data or was closed at the other
        // end.
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            fail(errno, "poll");
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            // One read per reported event, so that this call does not block while the other pipe
            // fills.
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                texts[i]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                // End of file or a read error retires the entry: poll() ignores a negative
                // descriptor. After EINTR the entry stays for the next round.
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    // A final newline adds no empty line: "a\n\nb\n" gives "a", "" and "b".
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// box "CAPTION" 0xFLAGS: TEXT -> ANSWER
bool parse_box(const std::string& line, ShownBox& box) {
    if (!line.starts_with("box \"")) return false;
    const std::size_t caption_end = line.find("\" 0x", 5);
    const std::size_t text_start = line.find(": ", caption_end);
    // Searched from the end, so the text itself may contain an arrow.
    const std::size_t answer_start = line.rfind(" -> ");
    // A missing caption end shows up here too, since find() starting at npos returns npos.
    if (caption_end == std::string::npos || text_start == std::string::npos || answer_start == std::string::npos)
        return false;
    // For box "Demo" 0x41: Hi -> 1 the three positions are 9, 15 and 19, which gives "Demo", "Hi"
    // and "1".
    box.caption = line.substr(5, caption_end - 5);
    box.text = line.substr(text_start + 2, answer_start - text_start - 2);
    box.answer = line.substr(answer_start + 4);
    return true;
}

}  // namespace

StartedProgram::StartedProgram(const std::string& program, const std::vector<std::string>& arguments,
                               const std::string& folder) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    Pipe out;
    Pipe err;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the child in the order added. Closing everything from 3 up has to come
    // last, because the dup2 steps still need the pipe ends.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out.write_end(), 1);
    posix_spawn_file_actions_adddup2(&actions, err.write_end(), 2);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    // Nothing else the test runner holds open: a limit on descriptors then counts as it does
    // under a user's shell.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Ignored signals and the signal mask survive exec, so both are reset; otherwise the child's
    // reaction to send() would depend on the test runner's own settings.
    sigset_t all;
    sigset_t none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setsigmask(&attributes, &none);
    // Without these flags the two sets above are ignored.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    const int error = ::posix_spawn(&id_, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // After a failed start the Pipe destructors close all the ends; this object's destructor does
    // not run when its constructor throws.
    if (error != 0) fail(error, "posix_spawn");
    // This also closes the parent's write end. While that stayed open, drain() would never see the
    // end of the output.
    output_ = out.take_read_end();
    errors_ = err.take_read_end();
}

StartedProgram::~StartedProgram() {
    // Reached without a completed finish(), also when that threw: the child is killed and then
    // reaped, so that it leaves no zombie.
    if (!finished_) {
        ::kill(id_, SIGKILL);
        while (::waitpid(id_, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    ::close(output_);
    ::close(errors_);
}

// Call it before finish(): once the child is reaped, the id no longer names it.
void StartedProgram::send(int signal) const {
    ::kill(id_, signal);
}

ProgramRun StartedProgram::finish() {
    ProgramRun run;
    // Draining comes before waiting, because a child blocked on a full pipe would never exit. It
    // lasts until every holder of the write ends is gone, including processes the child started.
    drain(output_, run.output, errors_, run.errors);
    int status = 0;
    while (::waitpid(id_, &status, 0) < 0)
        if (errno != EINTR) fail(errno, "waitpid");
    finished_ = true;
    if (WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    return run;
}

ProgramRun run_program(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& folder) {
    return StartedProgram(program, arguments, folder).finish();
}

std::vector<std::string> corerun_reports(const ScriptedRun& run) {
    std::vector<std::string> reports;
    for (const std::string& line : run.errors) {
        if (line.starts_with("corerun:")) reports.push_back(line);
    }
    return reports;
}

ScriptedRun run_scripted(const std::string& folder, const std::string& command, const std::string& script) {
    const std::string script_path = folder + "/user.script";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the program starts.
    std::ofstream(script_path) << script;
    // Has to be set before run_program(), which passes the current environ to the child.
    ScopedEnvironment environment;
    environment.set("WIN32_SCRIPT", script_path.c_str());
    environment.set("CORERUN_STRICT", "1");
    environment.set("CORERUN_LOG", (folder + "/corerun.log").c_str());

    const ProgramRun done = run_program("/bin/sh", {"-c", command}, folder);
    ScriptedRun run;
    run.status = done.exit_code;
    run.output = lines_of(done.output);
    run.errors = lines_of(done.errors);
    // Box lines are parsed in addition; they also stay in run.errors.
    for (const std::string& line : run.errors) {
        ShownBox box;
        if (parse_box(line, box)) run.boxes.push_back(box);
    }
    return run;
}
