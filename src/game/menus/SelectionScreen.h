#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/shop/CatalogueItem.h"

namespace engine {
class Text;
}

namespace game {

/// A scene that shows one item of a catalogue at a time, to be selected, bought or unlocked by rewarded
/// videos. Every scene reference is optional.
class SelectionScreen : public engine::Component {
public:
    int startIndex = 0;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::SceneObject> priceBar;          ///< Shown for a locked item.
    engine::Ref<engine::SceneObject> selectButtonRoot;  ///< Shown for an unlocked item.
    engine::Ref<engine::SceneObject> buyButtonRoot;     ///< Shown for a locked item.
    engine::Ref<engine::Text> coinsText;
    int currentIndex = 0;                            ///< The position of the item shown.
    engine::Ref<engine::SceneObject> LoadingScreen;  ///< Leads to the next scene.

    /// With the item shown, after it or the balance was written, for whatever else describes it.
    engine::Event<const CatalogueItem&> onRefreshed;

    void OnClick_Previous();
    void OnClick_Next();
    virtual void OnClick_Select() = 0;
    /// Buying does not select.
    void OnClick_BuyWithCoins();
    /// To the main menu, with no loading screen and no save.
    void OnClick_BackButton();

    void UpdateUI();
    static std::string FormatMoney(float value);

protected:
    void ShowItem(int index);
    void ShowBalance();
    /// Returns the number that it shows.
    std::int64_t ShowVideosLeft();

    /// Counts a video for the item shown, and returns how many more it needs. None when there is nothing to
    /// unlock.
    std::optional<std::int64_t> CountVideo();

private:
    virtual int ModelCount() const = 0;
    virtual engine::Ref<engine::SceneObject> ModelAt(int index) const = 0;
    virtual engine::Ref<engine::Text> StatusLabel() const = 0;
    /// None without a catalogue and outside it.
    virtual CatalogueItem* Current() const = 0;

    // These are about the item shown, which exists.
    virtual bool IsOwned() const = 0;
    virtual bool ShowsAsUnlocked() const { return IsOwned(); }
    virtual int WatchedVideos() const = 0;
    virtual void AddWatchedVideo() = 0;
    virtual void Unlock() = 0;
    /// After a purchase has been saved.
    virtual void OnBought() {}

    void Browse(int index);
};

}  // namespace game
