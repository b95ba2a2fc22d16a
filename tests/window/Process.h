#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/Paths.h"

namespace test {

/// Whether `condition` comes true within a time that is generous even on a loaded machine.
bool Eventually(const std::function<bool()>& condition);

/// A running program whose output is collected. It ends with this object, or with the test process.
class Process {
public:
    /// `environment` holds "NAME=value" to set a variable, and "NAME" to remove one.
    explicit Process(const std::vector<std::string>& command,
                     const std::vector<std::string>& environment = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// All it has written so far, errors included.
    std::string Output() const;
    /// Whether `text` has appeared after what was last found.
    bool HasSaid(std::string_view text);
    /// Waits until HasSaid, or the program ends.
    bool WaitFor(std::string_view text);

    void Signal(int signal);
    /// Waits for the end. A shell's 128 + n after signal n; none when it goes on running.
    std::optional<int> ExitStatus();

private:
    bool HasEnded();

    TempFolder folder;  ///< Its working directory, which also holds its output.
    pid_t id = 0;
    std::optional<int> exitStatus;
    std::size_t readUpTo = 0;
};

}  // namespace test
