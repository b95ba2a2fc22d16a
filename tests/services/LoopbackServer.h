#pragma once

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace test {

/// An HTTP server on loopback for one request. It works only while it is polled, so a client that waited for
/// it inside a frame would never get an answer.
class LoopbackServer {
public:
    /// With no `response` it takes the request and says nothing.
    explicit LoopbackServer(std::optional<std::string> response) : response(std::move(response)) {
        sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof local;
        auto* generic = reinterpret_cast<sockaddr*>(&local);
        if (bind(listener, generic, size) || listen(listener, 1) || getsockname(listener, generic, &size)) {
            throw std::runtime_error("No port is free on loopback.");
        }
        address = fmt::format("http://127.0.0.1:{}/config.json", ntohs(local.sin_port));
    }

    ~LoopbackServer() {
        if (client >= 0) close(client);
        close(listener);
    }

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    const std::string& Address() const { return address; }

    void Poll() {
        if (client < 0) client = accept(listener, nullptr, nullptr);
        char request[4096];
        if (client < 0 || recv(client, request, sizeof request, MSG_DONTWAIT) <= 0 || !response) return;
        send(client, response->data(), response->size(), MSG_NOSIGNAL);
        shutdown(client, SHUT_WR);
    }

private:
    std::optional<std::string> response;
    std::string address;
    int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int client = -1;
};

}  // namespace test
