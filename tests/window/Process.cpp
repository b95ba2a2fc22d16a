/*
 * Forks a child that sends both its output streams to a file in its own folder, which the parent
 * reads afresh at each question. Waiting is done by polling, and HasEnded collects the exit status
 * for the other methods.
 */
#include "window/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace test {
namespace {

constexpr const char* kOutputFile = "output.txt";

// The pointers lead into `texts`, which must outlive them.
std::vector<char*> Pointers(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
    return pointers;
}

}  // namespace

// Gives up after 6000 pauses of 10 ms, a minute plus the time the condition itself takes.
bool Eventually(const std::function<bool()>& condition) {
    constexpr int kTries = 6000;
    for (int i = 0; i < kTries; ++i) {
        if (condition()) return true;
        usleep(10'000);
    }
    return false;
}

Process::Process(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
    std::vector<char*> arguments = Pointers(command);
    arguments.push_back(nullptr);
    id = fork();
    if (id < 0) throw std::runtime_error("Cannot start " + command.front());
    if (id > 0) return;

    prctl(PR_SET_PDEATHSIG, SIGTERM);
    for (char* variable : Pointers(environment)) putenv(variable);
    if (chdir(folder.Path().c_str()) == 0) {
        const int output = open(kOutputFile, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execvp(arguments.front(), arguments.data());
    }
    // _exit leaves out the destructors and exit handlers copied from the test process, which would
    // otherwise run here too.
    std::perror(arguments.front());
    _exit(127);
}

Process::~Process() {
    Signal(SIGTERM);
    if (ExitStatus()) return;
    Signal(SIGKILL);
    ExitStatus();
}

std::string Process::Output() const {
    return ReadFile(folder.Path() + "/" + kOutputFile);
}

bool Process::HasSaid(std::string_view text) {
    const std::size_t found = Output().find(text, readUpTo);
    if (found == std::string::npos) return false;
    readUpTo = found + text.size();
    return true;
}

bool Process::WaitFor(std::string_view text) {
    bool said = false;
    Eventually([&] {
        // Asked before the output is read, so that words written just before the end are not
        // missed.
        const bool ended = HasEnded();
        said = HasSaid(text);
        return ended || said;
    });
    return said;
}

void Process::Signal(int signal) {
    // Once the child has been collected its id may belong to another process, so nothing is sent
    // then.
    if (!HasEnded()) kill(id, signal);
}

std::optional<int> Process::ExitStatus() {
    Eventually([this] { return HasEnded(); });
    return exitStatus;
}

bool Process::HasEnded() {
    int status = 0;
    // The system hands out the status only once, hence the stored copy. A child ended by SIGKILL
    // gives 128 + 9 = 137.
    if (!exitStatus && waitpid(id, &status, WNOHANG) == id) {
        exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return exitStatus.has_value();
}

}  // namespace test
