/*
 * Drives one libcurl transfer through the multi interface, so that each Poll does only what needs
 * no waiting. The constructor configures and attaches the handle, Receive gathers the body under
 * the byte limit, and the final Poll turns curl's outcome into a problem text. A DownloadLibrary
 * must outlive the downloads, as its destructor shuts libcurl down.
 */
#include "services/config/Download.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace services {
namespace {

constexpr long kMostRedirects = 3;

std::string UrlOf(const std::string& address) {
    if (address.find("://") != std::string::npos) return address;
    std::string url = "file://";
    std::error_code ignored;
    // Unsigned, because std::isalnum is undefined for negative values and a byte above 127 must
    // come out as two hex digits.
    for (const unsigned char letter : std::filesystem::absolute(address, ignored).string()) {
        const bool isPlain = letter == '/' || std::isalnum(letter);
        url += isPlain ? std::string(1, static_cast<char>(letter)) : fmt::format("%{:02X}", letter);
    }
    return url;
}

bool IsSecure(const std::string& url) {
    constexpr std::string_view kScheme = "https://";
    return url.size() >= kScheme.size() &&
           std::equal(kScheme.begin(), kScheme.end(), url.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

}  // namespace

DownloadLibrary::DownloadLibrary() {
    const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (code != CURLE_OK) throw std::runtime_error(curl_easy_strerror(code));
}

DownloadLibrary::~DownloadLibrary() {
    curl_global_cleanup();
}

struct Download::Transfer {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::size_t mostBytes = 0;
    std::string body;

    /// Taking less than is offered ends the transfer with a write error.
    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* receiver) {
        auto& self = *static_cast<Transfer*>(receiver);
        // A piece that does not fit is refused whole: with 65000 of 65536 bytes held, 600 more end
        // the transfer.
        if (self.body.size() + count > self.mostBytes) return 0;
        self.body.append(bytes, count);
        return count;
    }

    std::string ProblemOf(CURLcode code) const {
        if (code == CURLE_WRITE_ERROR) return fmt::format("the answer is larger than {} bytes", mostBytes);
        if (code != CURLE_OK) return curl_easy_strerror(code);
        long status = 0;  // Stays 0 for a file.
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // Redirects are followed, so this is the status of the last answer. Even other successes,
        // such as 204, count as problems.
        return status == 0 || status == 200 ? "" : fmt::format("the server answered with status {}", status);
    }
};

Download::Download(const std::string& address, Limits limits) : transfer(std::make_unique<Transfer>()) {
    transfer->mostBytes = limits.bytes;
    CURL* easy = transfer->easy.get();
    const std::string url = UrlOf(address);
    // libcurl copies its text options, so `url` may go out of scope afterwards.
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // What was asked for over https must not be answered in the clear by way of a redirect.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, IsSecure(url) ? "https" : "http,https");
    if (!limits.trustedCertificates.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, limits.trustedCertificates.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    // At least 1, because libcurl takes 0 as no time limit: 5 seconds give 5000, and 0.0004 would
    // be cut to 0.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(limits.seconds * 1000)));
    // Giving up must not wait for a name look-up that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_multi_add_handle(transfer->multi.get(), easy);
}

Download::~Download() {
    // The handle has to be detached before either one is cleaned up, which follows when `transfer`
    // is destroyed.
    curl_multi_remove_handle(transfer->multi.get(), transfer->easy.get());
}

std::optional<Download::Result> Download::Poll() {
    int running = 0;
    const CURLMcode code = curl_multi_perform(transfer->multi.get(), &running);
    if (code != CURLM_OK) return Result{.problem = curl_multi_strerror(code)};
    if (running > 0) return std::nullopt;

    int unread = 0;
    const CURLMsg* ending = curl_multi_info_read(transfer->multi.get(), &unread);
    // Without a message the download counts as failed. The message can be read only once, so
    // polling again after the end would report a failure. The body may be partial when there is a
    // problem.
    return Result{transfer->body, transfer->ProblemOf(ending ? ending->data.result : CURLE_FAILED_INIT)};
}

}  // namespace services
