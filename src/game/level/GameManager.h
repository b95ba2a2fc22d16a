#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "game/level/CameraShaker.h"
#include "game/save/BaseList.h"

namespace engine {
class Button;
class Camera;
class Image;
class Text;
}  // namespace engine

namespace game {

class BaseSlot;
class PlayerActionMaster;
class PlayerNameSetup;
class PlayerUtilityScript;

/// The centre of a level: it brings the level up, and fronts its money, notices, buttons and rewarded
/// countdown, each in a file of its own. Every scene reference is optional.
class GameManager final : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;
    using TextRef = engine::Ref<engine::Text>;

    static constexpr float kNoticeSeconds = 2;
    /// What the stall's zone says to a player who brings nothing to sell.
    static constexpr const char* kNothingToSellNotice = "Bring a gizmit here to sell it";
    static constexpr const char* kMusic = "GameMusic";

    /// None outside a level.
    static inline engine::Ref<GameManager> Instance;

    // Start-up.

    const SharedBaseList playerBases = std::make_shared<BaseList>();
    const SharedBaseList enemyBases = std::make_shared<BaseList>();
    engine::Ref<PlayerActionMaster> playerActionMaster;  ///< None until the player is enabled.
    engine::Ref<PlayerUtilityScript> playerUtilityScript;
    engine::Ref<PlayerNameSetup> playerNameSetup;
    engine::Ref<engine::Camera> mainCamera;
    engine::Vec3 playerpos = engine::kZero;    ///< The home pose: where the player began the level.
    engine::Vec3 playereular = engine::kZero;  ///< Degrees.
    bool PauseGame = false;                    ///< Holds the enemies, not game time.

    // Switched on with the player.
    ObjectRef pauseButton, coinsBar, playercontroller, PlayerWeaponHolder, shopbuttoningameplay;

    engine::Ref<engine::Image> weaponImage;
    std::vector<engine::Sprite> weaponSprites;  ///< One for each special weapon, in the order of their ids.

    void FindBases();
    void EnablePlayer();
    /// Enables the player and also shows the touch controls and the home button.
    void HandOverToPlayer();
    /// An index that names no weapon shows the first.
    void setweaponimage(int index);
    void DebugBaseSlots() const;
    void OnGameStateChanged();
    BaseController* GetPlayerBaseWithFreeSlot() const;
    void RegisterNewPlayerBase(BaseController* newBase);

    // Controls that the player, the fishing mode, the intro and the monster drive.

    ObjectRef buyButton;  ///< Picks a gizmit off a lane.
    ObjectRef baseBallBatButton, slapHandButton, specialweaponbutton;
    ObjectRef baseballglow, slaphandglow, specialweaponglow, fishingButtonGlow;
    engine::Ref<engine::Button> fishing_cast_Button, cancelfishingbutton;
    engine::Sprite collect, place;  ///< Icons of the interact button.
    ObjectRef skipButton, backhomeBUtton;
    ObjectRef WarningImage;

    // Money, notices and the camera shake. None of these saves.

    TextRef playerMoneyText;
    TextRef moneyDeductText;      ///< The pop-up.
    float deductShowTime = 1.2f;  ///< Seconds.
    engine::Color spendColor{1, 0, 0, 1};
    engine::Color gainColor{0, 1, 0, 1};
    TextRef allBasesFullText;            ///< Every notice.
    float cameraShakeIntensity = 0.15f;  ///< Metres, for a knock-down.
    float cameraShakeDuration = 0.2f;    ///< Seconds.

    void AddPlayerMoney(std::int64_t amount);
    bool TrySpendPlayerMoney(std::int64_t amount);
    void UpdateMoneyUI();
    static std::string FormatMoney(std::int64_t value);
    void ShowMoneyGain(std::int64_t amount);
    void ShowMoneyDeduct(std::int64_t amount);
    void ShowMoneyChange(std::int64_t amount, engine::Color color);
    void ShowCenterMessage(const std::string& msg, float duration = kNoticeSeconds);
    /// The same on behalf of `speaker`, whose own labels may then keep quiet rather than say it twice.
    void ShowCenterMessage(const std::string& msg, const engine::Component& speaker);
    /// Whom the notice on screen speaks for: none while no notice shows, or when it is the level's own.
    const engine::Component* NoticeSpeaker() const;
    /// Stays until another notice replaces it or ends.
    void ShowAllBasesFullMessage();
    /// A routine for the caller to start on a component of its own.
    engine::Routine CameraShake(float duration, float magnitude);

    // Buttons.

    ObjectRef PausePanel;
    ObjectRef loadingPanel;  ///< Holds a LoadingScreen.
    std::vector<engine::Template> standParticlePrefabs;
    float standParticleDespawnTime = 2;  ///< Seconds; 0 leaves the effect out for good.

    void PauseButtonClicked();
    void ResumeButtonClicked();

    // These four save, and leave through the loading screen. The first one pressed holds.
    void Restart();
    void HomeButtonClicked();
    void FisingModeClick();
    void GizmitModeClick();

    // These do nothing until the player is enabled.
    void ToggleBaseBall();
    void ToggleSlapHand();
    void ToggleFishingRod();
    void ToggleSpecialWeapon();
    void TriggerBaseBall();
    void TriggerSlapHand();
    void TriggerspecialWeapon();
    void OnSnapToHome();
    void SnapPlayerToBase();
    /// Puts the player at `pose` at once, to stay facing its way, and the camera behind: a jump that turns
    /// the view, which nothing but the player's own look does otherwise.
    void JumpPlayerTo(const engine::Pose& pose);

    void ActiveGameShop();
    void OpenWeaponShopPanel();
    void CloseWeaponShopPanel();
    void PlayStandParticle(const engine::SceneObject* spawn);

    // Hooks for the start and the cancelling of a cast; a level has nothing to add to either.
    void OnFishing_Cast_Enabled() {}
    void OnFishing_Cast_Disabled() {}

    // Selling. One button serves both a slot and the stall, and is bound here whenever it is shown.

    ObjectRef sellButton;  ///< Holds a Button.
    TextRef sellButtonText;
    engine::Ref<BaseSlot> currentSellSlot;

    void ShowSellButton(BaseSlot* slot);
    void HideSellButton(const BaseSlot* slot);
    void OnSellButtonPressed();
    void ShowShopSellButton();
    void OnShopSellButtonPressed();
    void HideShopSellButton();

    // The countdown before a rewarded video.

    ObjectRef rewardLoadingPanel;
    TextRef rewardLoadingText;
    float rewardLoadDuration = 3.5f;  ///< Seconds.

    /// Ends any earlier flow silently, counts down and asks for the video.
    void StartRewardedWarmup(engine::Callback<> onSuccess, engine::Callback<> onCancelled,
                             std::optional<float> durationOverride = std::nullopt);
    void CancelRewardedWarmup(bool invokeCancelled);
    void OnRewardEarned();
    bool IsRewardFlowActive() const { return rewardFlowActive; }

private:
    void OnCreate() override;
    void OnStart() override;
    /// The shop outlives the level, and must not stay open over the next scene.
    void OnDestroy() override { CloseWeaponShopPanel(); }
    void OnAppQuit() override { OnGameStateChanged(); }

    static engine::Routine ShowFor(TextRef label, std::string text, float seconds);

    void SetPaused(bool paused);
    void LeaveFor(const std::string& scene);
    void SwitchMode(const std::string& scene);

    void OfferSale(std::int64_t price, void (GameManager::*sell)());
    void ShowSellPrice(std::int64_t price);

    engine::Routine CountDownToVideo(float seconds);
    void ShowCountdown(float secondsLeft);
    void HideCountdown();

    /// Keeps the pose at which the player was first enabled, the home that "To base" leads back to: the
    /// intro's end enables the player before a new player names the home, and may walk about while naming.
    void NoteHomePose(const PlayerActionMaster& player);

    engine::RoutineHandle deductRoutine;
    engine::RoutineHandle centerMsgRoutine;
    engine::Ref<const engine::Component> noticeSpeaker;
    CameraShaker cameraShaker;
    bool leaving = false;
    engine::RoutineHandle rewardWarmupRoutine;
    engine::Callback<> rewardOnSuccess;
    engine::Callback<> rewardOnCancelled;
    bool rewardFlowActive = false;
    std::optional<engine::Pose> homePose;
};

// These two do nothing outside a level.

void ShowNotice(const std::string& notice);
void ShowNotice(const std::string& notice, const engine::Component& speaker);
/// Adds to the balance, with the pop-up.
void PayPlayer(std::int64_t amount);

}  // namespace game
