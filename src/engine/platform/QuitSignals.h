#pragma once

#include <csignal>
#include <map>

namespace engine {

/// While it lives, the signals that ask a process to end are only noted, so that it can end in order.
/// Those for a closed pipe or a size limit are ignored, which turns them into failed writes.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    bool Received() const;

private:
    std::map<int, decltype(SIG_DFL)> previousHandlers;
};

}  // namespace engine
