#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

struct Bitmap;

/// The light of a scene. The defaults are a sunny late morning.
struct Daylight {
    Vec3 towardsSun{-0.42f, 0.78f, -0.46f};
    Vec3 sun{0.42f, 0.35f, 0.17f};        ///< Added where the sun falls straight on a surface.
    Vec3 fromAbove{0.65f, 0.71f, 0.86f};  ///< What a surface that faces up gets in the shade.
    Vec3 fromBelow{0.64f, 0.60f, 0.68f};  ///< The same for one that faces down.
    Vec3 fill{0.25f, 0.23f, 0.16f};       ///< Shines level from behind the camera, so that no face is dull.
    Vec3 haze = Rgb(0xCFEFFF);            ///< The colour of the horizon.
    float hazeStart = 60;                 ///< Metres from the camera.
    float hazeEnd = 420;                  ///< Metres from the camera, where only haze is left.
    float shadowDistance = 50;            ///< Metres from the camera. Nearer gives crisper shadows.
    /// Finer, softer shadows even without a GPU, for a small scene that is seen from close by.
    bool closeUp = false;
};

/// The backdrop and the light of a scene. Without one, the camera's background and the default light serve.
class Sky final : public Component {
public:
    /// A seamless band with the horizon at its bottom edge. Empty for light without a backdrop.
    std::string panorama = "images/sky.png";
    float rotation = 0;  ///< Degrees about the vertical.
    Daylight daylight;

    /// The sky that was enabled last. None when there is none.
    static Sky* Current(World& world);

    /// The panorama as it was named when this was enabled. May be none.
    const Bitmap* Image() const { return image; }

private:
    void OnEnable() override;
    void OnDisable() override;

    const Bitmap* image = nullptr;
};

}  // namespace engine
