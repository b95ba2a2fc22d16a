/*
 * Fetches the configuration in the background of the frame loop and falls back on a cached copy.
 * Fetch only creates the download, OnFrameBegin polls it, and Accept decides which values hold
 * before listeners are told.
 */
#include "services/config/JsonRemoteConfig.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace services {

std::future<void> JsonRemoteConfig::InitializeCore() {
    std::packaged_task<void()> task{[this] {
        if (!library) library.emplace();
    }};
    // Runs at once on the calling thread, so the future is ready on return and holds whatever
    // DownloadLibrary threw.
    task();
    return task.get_future();
}

void JsonRemoteConfig::Fetch(const FetchAttributes&, const FetchAttributes&) {
    download.emplace(address, limits);
}

void JsonRemoteConfig::OnFrameBegin() {
    if (!download) return;
    const std::optional<Download::Result> result = download->Poll();
    if (!result) return;
    // Cleared before the event, or a Fetch made by a listener would be thrown away here.
    download.reset();
    fetchCompleted.Raise({Accept(*result)});
}

FetchResponse::Origin JsonRemoteConfig::Accept(const Download::Result& result) {
    using enum FetchResponse::Origin;
    // Parsed before it is cached, so an unreadable answer cannot replace a good copy.
    if (result.problem.empty() && Adopt(result.body)) {
        WriteCache(result.body);
        return Remote;
    }
    engine::log::Warning("The remote configuration could not be fetched: {}.",
                         result.problem.empty() ? "the answer is not a JSON object" : result.problem);
    // Without this, values of an earlier fetch would remain when the cache fails too.
    values = {};
    return Adopt(ReadCache()) ? Cached : Default;
}

bool JsonRemoteConfig::Adopt(const std::string& json) {
    std::optional<ConfigValues> parsed = ConfigValues::Parse(json);
    if (parsed) values = std::move(*parsed);
    return parsed.has_value();
}

std::string JsonRemoteConfig::ReadCache() const {
    // Accepted answers are no longer than this limit, so the cache fits. A missing file gives an
    // empty text.
    std::string json(limits.bytes, '\0');
    std::ifstream file{cachePath, std::ios::binary};
    file.read(json.data(), std::ssize(json));
    json.resize(static_cast<std::size_t>(file.gcount()));
    return json;
}

void JsonRemoteConfig::WriteCache(const std::string& json) const {
    // Written beside the cache and then swapped in, so that an interruption leaves the old one whole.
    const std::string draft = cachePath + ".new";
    std::ofstream file{draft, std::ios::binary};
    file << json;
    // Closing flushes, so that a failed write shows in `file` before the swap.
    file.close();
    std::error_code error;
    if (file) std::filesystem::rename(draft, cachePath, error);
    if (file && !error) return;
    std::filesystem::remove(draft, error);  // What a full disk cut short.
    engine::log::Warning("The remote configuration could not be cached in {}.", cachePath);
}

}  // namespace services
