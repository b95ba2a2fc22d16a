#pragma once

#include <memory>
#include <vector>

#include "game/menus/SelectionScreen.h"
#include "game/shop/CharacterInfo.h"

namespace game {

/// The choice of a character, and then the panel that starts the mode chosen in the main menu.
class CharacterSelectManager final : public SelectionScreen {
public:
    std::shared_ptr<CharacterInfo> charactersinfo;  ///< The shop manager's, from the first frame.
    engine::Ref<engine::Text> characterrewardedStatusText;
    std::vector<engine::Ref<engine::SceneObject>> characters;  ///< The models, in the catalogue's order.
    engine::Ref<engine::SceneObject> ModePanel;
    engine::Ref<engine::SceneObject> fakeloadingPanel;  ///< A short progress over the mode panel.

    /// Stores the character shown, goes back to the first fishing rod and opens the mode panel.
    void OnClick_Select() override;
    void FreeCoinsClicked();
    void FreeCoinsClickedEvent();
    void UnlockCharacterByRewardedAd();
    /// The last video needed also selects the character, which reaches storage with the next save.
    void UnlockCharacterByRewardedAdEvent();

    // The mode panel's buttons.
    void ModeClicked();
    void BackModeClicked();

    void ShowCharacter(int index) { ShowItem(index); }
    /// Whether it is owned from the start or by the save record, whatever its run-time flag.
    static bool IsCharacterUnlocked(const CharacterInfo::CharacterData& record);
    /// It saves.
    static void UnlockCharacter(CharacterInfo::CharacterData& record);

private:
    void OnStart() override;

    int ModelCount() const override { return static_cast<int>(characters.size()); }
    engine::Ref<engine::SceneObject> ModelAt(int index) const override;
    engine::Ref<engine::Text> StatusLabel() const override { return characterrewardedStatusText; }
    CharacterInfo::CharacterData* Current() const override;
    bool IsOwned() const override { return Current()->RuntimeUnlocked || IsCharacterUnlocked(*Current()); }
    bool ShowsAsUnlocked() const override { return Current()->RuntimeUnlocked; }
    int WatchedVideos() const override;
    void AddWatchedVideo() override;
    void Unlock() override { UnlockCharacter(*Current()); }
    void OnBought() override;

    /// The id that videos go by. All else takes `characterId` as it is written.
    int VideoId() const { return ItemId(Current()->characterId, currentIndex); }
};

}  // namespace game
