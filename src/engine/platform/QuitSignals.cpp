/*
 * Signal handlers and the loop that polls Received share one atomic flag, since a handler can take
 * no object.
 */
#include "engine/platform/QuitSignals.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<bool> received = false;

void Note(int) {
    received = true;
}

}  // namespace

QuitSignals::QuitSignals() {
    // Clears what an earlier object noted, before the new handlers can set it.
    received = false;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) previousHandlers[signal] = std::signal(signal, Note);
    for (const int signal : {SIGPIPE, SIGXFSZ}) previousHandlers[signal] = std::signal(signal, SIG_IGN);
}

QuitSignals::~QuitSignals() {
    for (const auto& [signal, handler] : previousHandlers) std::signal(signal, handler);
}

bool QuitSignals::Received() const {
    return received;
}

}  // namespace engine
