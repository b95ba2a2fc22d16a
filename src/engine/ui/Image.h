#pragma once

#include <cstdint>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

struct Bitmap;
struct SpriteArt;

/// A sprite tinted by `color`, or with no sprite the plain colour. A sprite that is listed in the
/// borders.json of its folder is nine-sliced.
class Image final : public Graphic {
public:
    /// Sprites have two pixels to a unit of a screen canvas, and to a centimetre of a world canvas.
    static constexpr float kPixelsPerUnit = 2;
    static constexpr float kPixelsPerMetre = 200;

    enum class Fit {
        Stretch,
        Contain,  ///< As large as fits, keeping its shape.
        Cover,    ///< Cropped to fill the rectangle, keeping its shape.
    };

    Sprite sprite;
    Fit fit = Fit::Stretch;
    float fillAmount = 1;   ///< How much is shown, from the left. A nine-sliced bar keeps its round end.
    float borderScale = 1;  ///< Enlarges the nine-slice borders. They shrink by themselves to fit.
    /// Keeps touches and key shortcuts from whatever lies beneath, as a panel or its backdrop does.
    bool blocksTouches = false;
    /// While shown, keeps from the game every key that no button takes, as a panel that waits for an answer
    /// does. Set it before the image is first shown.
    bool holdsKeys = false;

    explicit Image(Sprite sprite = {}, Color tint = kWhite) : sprite(std::move(sprite)) { color = tint; }
    explicit Image(Color plain) { color = plain; }

    /// Gives the object's Rect the sprite's own size.
    void SetNativeSize();

    /// Shows an opaque bitmap, such as a video's frame, in place of the sprite. Call it again whenever the
    /// pixels have changed, and with none before the bitmap dies.
    void ShowFrame(const Bitmap* bitmap) {
        frame = bitmap;
        ++frameVersion;
    }
    const Bitmap* Frame() const { return frame; }
    std::uint64_t FrameVersion() const { return frameVersion; }

    /// The pixels and borders of `shown`: the sprite, or a button's stand-in for it. None for no sprite.
    const SpriteArt* ArtOf(const Sprite& shown) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    const Bitmap* frame = nullptr;
    std::uint64_t frameVersion = 0;
    mutable Sprite loadedSprite;
    mutable const SpriteArt* loadedArt = nullptr;
};

}  // namespace engine
