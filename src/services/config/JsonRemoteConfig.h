#pragma once

#include <optional>
#include <string>

#include "engine/scene/System.h"
#include "services/config/Download.h"
#include "services/config/RemoteConfig.h"

namespace services {

/// A remote configuration that is one JSON object at an address. The last good answer is kept in a file,
/// and stands in whenever a fetch fails.
class JsonRemoteConfig final : public engine::System, public RemoteConfig {
public:
    JsonRemoteConfig(std::string address, Download::Limits limits, std::string cachePath)
        : address(std::move(address)), limits(limits), cachePath(std::move(cachePath)) {}

    std::future<void> InitializeCore() override;
    void Fetch(const FetchAttributes& user, const FetchAttributes& app) override;
    const ConfigValues& Values() const override { return values; }

private:
    void OnFrameBegin() override;

    FetchResponse::Origin Accept(const Download::Result& result);
    bool Adopt(const std::string& json);
    std::string ReadCache() const;
    void WriteCache(const std::string& json) const;

    std::string address;
    Download::Limits limits;
    std::string cachePath;
    ConfigValues values;
    std::optional<DownloadLibrary> library;
    std::optional<Download> download;
};

}  // namespace services
