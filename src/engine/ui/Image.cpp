/*
 * Looks up the art of an image's sprite, sizes the object's rectangle from it, and lists the image
 * with the Ui as a key holder while it is enabled.
 */
#include "engine/ui/Image.h"

#include "engine/core/Assets.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/SpriteArt.h"
#include "engine/ui/Ui.h"

namespace engine {

void Image::SetNativeSize() {
    const SpriteArt* art = ArtOf(sprite);
    Rect* rect = Object().Get<Rect>();
    if (!art || !rect) return;
    const Canvas* canvas = Object().GetInParents<Canvas>();
    const bool inWorld = canvas && canvas->space == Canvas::Space::World;
    // Merges the anchors into one point, at the pivot's share of the way between them: 0 and 1
    // with pivot 0.5 give 0.5.
    rect->anchorMin = rect->anchorMax = glm::mix(rect->anchorMin, rect->anchorMax, rect->pivot);
    rect->insets = {};
    rect->size = art->Size() / (inWorld ? kPixelsPerMetre : kPixelsPerUnit);
}

const SpriteArt* Image::ArtOf(const Sprite& shown) const {
    // Remembers just the last sprite asked for, so alternating between two looks each up again.
    if (shown != loadedSprite) {
        loadedArt = shown ? &GetWorld().Service<Assets>().Get<SpriteArt>(std::string{shown.Name()}) : nullptr;
        loadedSprite = shown;
    }
    return loadedArt;
}

void Image::OnEnable() {
    // Loaded now, so that a missing file is found whether or not anything draws.
    ArtOf(sprite);
    if (holdsKeys) GetWorld().Use<Ui>().keyHolders.emplace_back(*this);
}

void Image::OnDisable() {
    if (holdsKeys) std::erase(GetWorld().Use<Ui>().keyHolders, this);
}

}  // namespace engine
