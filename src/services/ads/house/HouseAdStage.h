#pragma once

#include <deque>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/System.h"
#include "services/ads/AdFormat.h"

namespace engine {
class World;
}

namespace services {

class HouseAdScreen;

/// What both house networks share: the screen, which one full-screen ad takes at a time, and the next
/// frame, in which they answer. It works on while the world is paused.
class HouseAdStage final : public engine::System {
public:
    /// One turn of a full-screen ad. It is called off when the owner of `opened` is gone.
    struct Showing {
        AdFormat format;
        engine::Callback<> opened;
        engine::Callback<> clicked;
        engine::Callback<> watchedToEnd;
        engine::Callback<> closed;  ///< Comes before the game gets its focus back.
    };

    explicit HouseAdStage(engine::World& world);

    engine::World& GetWorld() const { return world; }

    /// Calls `callback` when the next frame begins.
    void Later(engine::Callback<> callback) { pending.push_back(std::move(callback)); }
    /// Covers the game from the next frame on, or after the ads that were asked for earlier.
    void Present(Showing showing) { queue.push_back(std::move(showing)); }

private:
    void OnFrameBegin() override;
    void Open();
    void Close();

    engine::World& world;
    std::vector<engine::Callback<>> pending;
    std::deque<Showing> queue;  ///< The first is on `screen`, if there is one.
    engine::Ref<HouseAdScreen> screen;
    int turn = 0;
};

}  // namespace services
