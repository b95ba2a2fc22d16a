#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace services {

/// Keeps the transfer library initialised while it lives. Throws std::runtime_error.
class DownloadLibrary {
public:
    DownloadLibrary();
    ~DownloadLibrary();
    DownloadLibrary(const DownloadLibrary&) = delete;
    DownloadLibrary& operator=(const DownloadLibrary&) = delete;
};

/// Fetches one small document without ever waiting for the network. A file is read whole by the first poll.
class Download {
public:
    struct Limits {
        float seconds = 5;
        std::size_t bytes = 64 * 1024;
        /// A file of the certificates that https trusts; when empty, the system's.
        std::string trustedCertificates;
    };

    struct Result {
        std::string body;
        std::string problem;  ///< Empty when all went well.
    };

    /// `address` is an http, https or file address, or the path of a file.
    Download(const std::string& address, Limits limits);
    ~Download();

    /// Does the work that can be done at once. None until the download has ended.
    std::optional<Result> Poll();

private:
    struct Transfer;

    std::unique_ptr<Transfer> transfer;
};

}  // namespace services
