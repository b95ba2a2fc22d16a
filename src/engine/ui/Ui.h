#pragma once

#include <optional>
#include <vector>

#include "engine/input/InputReceiver.h"
#include "engine/scene/System.h"
#include "engine/ui/Placement.h"

namespace engine {

class Control;
class Image;
class Input;
class InputField;

/// Knows the canvases of a world, and hands touches and keys to their controls. Reach it with
/// `GetWorld().Use<Ui>()`. Positions are in pixels from the screen's bottom left corner.
class Ui final : public System, private InputReceiver {
public:
    explicit Ui(World& world);
    ~Ui() override;

    /// The rectangle around an object. None unless it is visible on a screen canvas.
    std::optional<Box> ScreenBoxOf(const SceneObject& object);

    /// The object of the topmost control or blocking image at a point, if any.
    SceneObject* TargetAt(Vec2 position);

    /// The interactable controls that a touch at their centre would reach, from back to front.
    std::vector<Control*> ReachableControls();

    /// How long a control that settles first takes no presses after it is shown, in real seconds.
    static constexpr float kSettleSeconds = 0.3f;
    /// Whether the control was shown too lately to take a press.
    bool IsSettling(const Control& control) const;

    /// The enabled screen canvases, from back to front.
    const std::vector<Canvas*>& ScreenCanvases();
    const std::vector<Canvas*>& WorldCanvases() const { return worldCanvases; }

private:
    friend class Canvas;
    friend class Image;
    friend class InputField;

    /// Something that a touch can land on.
    struct Target {
        SceneObject* object;
        Control* control;  ///< None for a mere blocking image.
        bool blocks;
        Placement placement;

        Vec2 Centre() const { return placement.ToScreen(placement.box.Centre()); }
    };

    /// A target as the picture last drawn showed it.
    struct Seen {
        Ref<Control> control;  ///< None for a blocking image, or a control that could not be used.
        bool blocks;
        Placement placement;
    };

    /// A finger and the control it holds.
    struct Grip {
        PointerId pointer;
        Ref<Control> control;
        Vec2 landing;
        Vec2 position;
        bool inside = true;  ///< Over the control.
    };

    void OnPresent() override;

    void BeginInput(bool anyEvents) override;
    void EndInput() override;
    void OnPointerDown(PointerId id, Vec2 position, std::uint64_t seenFrame) override;
    void OnPointerMove(PointerId id, Vec2 position) override;
    void OnPointerUp(PointerId id) override;
    void OnPointersLost() override;
    bool OnKey(Key key, bool repeated, std::uint64_t seenFrame) override;
    void OnText(std::string_view utf8) override;
    bool WantsText() const override;
    bool HoldsKeys() const override;

    std::vector<Canvas*>& ListFor(const Canvas& canvas);
    void CollectTargets();
    /// The same, unless nothing can have changed them since they were collected in this pass of input.
    void RefreshTargets();
    const Target* TopmostAt(Vec2 position) const;
    const Target* TargetOf(const Control& control) const;
    bool IsUsable(const Target& target, Vec2 position) const;
    void DropUnusableControls();
    /// Until the frame is drawn, the scene is as the player saw it, but for what was destroyed since.
    void RememberWhatIsSeen();
    /// The control as the picture of `frame` showed it, if that is the picture last drawn and it was usable.
    const Seen* FindSeen(const Control& control, std::uint64_t frame) const;
    /// Whether a press made on the picture of `frame` at `position` met the control there, usable.
    bool WasSeenAt(const Control& control, Vec2 position, std::uint64_t frame) const;
    /// Whether the picture of `frame` showed the control usable, with nothing blocking its centre.
    bool WasSeenUncovered(const Control& control, std::uint64_t frame) const;
    bool ClickShortcut(Key key, std::uint64_t seenFrame);
    /// Tells the control that a finger has gone, and whether it was the last.
    void LetGo(const Ref<Control>& control);

    World& world;
    Input& input;
    std::vector<Canvas*> screenCanvases;  ///< In the order they were enabled.
    std::vector<Canvas*> sortedCanvases;
    std::vector<Canvas*> worldCanvases;
    std::vector<Ref<Image>> keyHolders;  ///< The enabled images that hold keys.
    std::vector<Target> targets;         ///< From back to front. Stale once a control has been told anything.
    bool targetsFresh = false;  ///< Collected in this pass of input, and no control told anything since.
    /// From back to front. A press reaches only a control that the player saw where it landed.
    std::vector<Seen> seen;
    std::uint64_t seenFrame = 0;  ///< The frame last drawn.
    std::vector<Grip> grips;
    Ref<InputField> cursorOwner;
};

}  // namespace engine
