#pragma once

namespace services {

/// What a fetch tells the server about the player or the application. The game tells it nothing.
struct FetchAttributes {};

struct FetchResponse {
    /// Where the values came from: nowhere, an earlier answer, or the server.
    enum class Origin { Default, Cached, Remote };

    Origin origin = Origin::Default;
};

}  // namespace services
