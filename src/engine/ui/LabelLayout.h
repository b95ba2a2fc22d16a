#pragma once

#include <optional>
#include <vector>

#include "engine/scene/System.h"
#include "engine/ui/Box.h"

namespace engine {

class Camera;
class Canvas;
class World;

/// Keeps the labels in the world clear of what the screen shows over them, and of one another. A label is a
/// world canvas that turns to the camera; signs, which do not, are part of the scenery. A label hides where
/// it would cross a control, or anything of less than half the screen that a screen canvas draws (a banner,
/// the balance, a notice), a nearer label or the edge of the screen; it fades back once it is clear. Labels
/// and signs alike hide where they would stand in front of the camera's subject, as what else stands there
/// fades, and fade out as their letters grow too small to read, rather than blur into other words. Reach it
/// with `GetWorld().Use<LabelLayout>()`: it works from then on, after each frame's movement.
class LabelLayout final : public System {
public:
    /// Room kept all round the screen's pieces and inside its edges, as a fraction of the screen's height, so
    /// that a label does not touch them either.
    static constexpr float kMargin = 0.03f;
    /// Pixels to an em of the font below which letters start to fade, and at which they are gone: capitals
    /// 5 pixels high still read, 4 blur.
    static constexpr float kLegibleLetters = 7.5f;
    static constexpr float kBlurredLetters = 5.5f;

    explicit LabelLayout(World& world);

    /// Around the letters and pictures of a label, in pixels from the screen's bottom left corner, as the
    /// camera sees it whether or not it is hidden. None when any of it lies behind the camera.
    std::optional<Box> ScreenBoxOf(const Canvas& label, const Camera& camera) const {
        return Measure(label, EyeOf(camera)).box;
    }
    /// Pixels to an em of its smallest letters, as the camera sees them. Without letters, none.
    std::optional<float> LetterPixelsOf(const Canvas& canvas, const Camera& camera) const {
        return Measure(canvas, EyeOf(camera)).letters;
    }

private:
    struct Sight {
        std::optional<Box> box;  ///< None when any of it lies behind the camera.
        std::optional<float> letters;
    };

    struct Placed {
        Canvas* label;
        float depth;
        float distance;
        Box box;
        float legibility;
    };

    /// What a camera makes of the world, worked out once for all the labels of a frame.
    struct Eye {
        Vec2 screen;
        Pose pose;
        Mat4 view;
        Mat4 toClip;
        float nearClip;
        float pixelsPerMetre;  ///< Of something face on, one metre ahead.
    };

    /// Where the camera's subject shows, and how far the eye is from its near side.
    struct Subject {
        Box box;
        float distance;
    };

    Eye EyeOf(const Camera& camera) const;
    static std::optional<Subject> SubjectOf(const Camera& camera, const Eye& eye);
    Sight Measure(const Canvas& canvas, const Eye& eye) const;

    void OnPresent() override;
    /// Finds what the screen shows that labels must keep off.
    void FindScreenPieces();

    World& world;
    // Kept from frame to frame, so that a frame takes no memory.
    std::vector<Box> pieces;
    std::vector<Placed> placed;
    std::vector<Box> taken;
};

}  // namespace engine
