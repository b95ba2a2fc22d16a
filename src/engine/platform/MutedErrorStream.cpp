/*
 * Points the standard error descriptor at /dev/null and keeps a duplicate of the original to put
 * back. Where either step fails, the stream stays as it was.
 */
#include "engine/platform/MutedErrorStream.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine {

MutedErrorStream::MutedErrorStream() : original(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (original < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

MutedErrorStream::~MutedErrorStream() {
    if (original < 0) return;
    dup2(original, STDERR_FILENO);
    close(original);
}

}  // namespace engine
