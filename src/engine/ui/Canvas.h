#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// The root of a tree of images, texts and controls. Children are drawn over their parents, and later
/// siblings over earlier ones. A canvas below another is a root of its own.
class Canvas final : public Component {
public:
    /// A screen canvas is never smaller than this, in its own units: it is 1280x960 on a 4:3 screen and
    /// 1680x720 on a 21:9 one.
    static constexpr Vec2 kReferenceSize{1280, 720};

    enum class Space {
        Screen,  ///< Fills the screen, whatever its object's transform.
        /// A label or sign at its object, in metres, read by looking along the object's forward. Its size
        /// is that of a Rect on the same object, or else zero. It takes no touches.
        World,
    };

    const Space space;

    // On the screen.
    /// Higher is on top; among equals, the one enabled last. Of labels in the world, higher keeps its place
    /// over a nearer one.
    int sortOrder = 0;
    bool worksWhilePaused = false;  ///< Its buttons work while the world is paused, as an ad's must.

    // In the world.
    bool faceCamera = true;
    float fadeStart = 45;  ///< Metres from the camera at which it starts to fade.
    float fadeEnd = 60;    ///< Metres beyond which it is not drawn.
    float nearFade = 0;    ///< Metres within which it fades too; it is gone a quarter nearer.
    // Set by LabelLayout.
    float shown = 1;  ///< How much of it is drawn: its clearance, unless its letters are too small to read.
    float clearance = 1;  ///< How clear it is of the screen's controls and of nearer labels.

    explicit Canvas(Space space = Space::Screen, int sortOrder = 0) : space(space), sortOrder(sortOrder) {}

    /// The opacity of a world canvas seen from `distance` metres.
    float AlphaAt(float distance) const;
    /// How squarely a world canvas faces an eye at `eye`: 1 face on, down to 0 edge on, where its letters
    /// are squeezed to nothing. One that turns to the camera always faces it.
    float FacingFrom(Vec3 eye) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
