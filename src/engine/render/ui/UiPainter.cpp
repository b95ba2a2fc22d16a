#include "engine/render/ui/UiPainter.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Control.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImagePatches.h"
#include "engine/ui/SpriteArt.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

constexpr float kLeastAlpha = 0.5f / 255;
constexpr float kLeastTextPixels = 3;  ///< Smaller text is only a smudge.
constexpr float kOutlineDrop = 0.25f;  ///< Of its width: an outline is heavier below, like a shadow.
constexpr float kLabelReach = 6;       ///< Metres that a world canvas may extend beyond its own rectangle.
/// The least share of its size that a sign seen aslant is drawn for. Its letters are smoothed as if they
/// were that much smaller, so that strokes squeezed thinner than a pixel blend rather than vanish.
constexpr float kLeastFacing = 0.2f;
constexpr Box kCaret{{0.04f, -0.1f}, {0.11f, 0.8f}};  ///< In ems from the pen.

/// How much a placement enlarges what it holds.
float ScaleOf(const Placement& placement) {
    return std::max(glm::length(Vec3{placement.matrix[0]}), glm::length(Vec3{placement.matrix[1]}));
}

/// Whether a sphere in view space reaches into the sides of a projection.
bool IsWithinSides(Vec3 centre, float radius, const Mat4& projection) {
    const Vec2 slopes{projection[0][0], projection[1][1]};
    const Vec2 beyond = (glm::abs(Vec2{centre}) * slopes - centre.z) / glm::sqrt(slopes * slopes + 1.0f);
    return beyond.x < radius && beyond.y < radius;
}

}  // namespace

int UiPainter::PaintWorldCanvases(const Camera& camera, Vec2 viewport) {
    const Mat4 view = camera.View();
    const Mat4 projection = camera.Projection(viewport.x / viewport.y);
    const Pose eye = camera.Object().WorldPose();

    labels.clear();
    for (const Canvas* canvas : world.Use<Ui>().WorldCanvases()) {
        const Vec3 position = view * Vec4{canvas->Object().Position(), 1};
        if (canvas->AlphaAt(glm::length(position)) > 0) labels.push_back({canvas, position.z, labels.size()});
    }
    std::ranges::sort(labels, {}, [](const Label& label) { return std::pair{-label.depth, label.order}; });

    BeginPass(projection * view);
    glEnable(GL_DEPTH_TEST);
    for (const Label& label : labels) {
        const Placement root = Placement::InWorld(*label.canvas, eye);
        const float radius = (kLabelReach + glm::length(root.box.Size())) * std::max(ScaleOf(root), 1.0f);
        if (!IsWithinSides(view * root.matrix[3], radius, projection)) continue;
        const float facing = std::max(label.canvas->FacingFrom(eye.position), kLeastFacing);
        const float pixelsPerMetre =
            facing * projection[1][1] * viewport.y / (2 * std::max(label.depth, 1.0f));
        Paint(*label.canvas, root, {pixelsPerMetre, Image::kPixelsPerMetre});
    }
    return EndPass();
}

int UiPainter::PaintScreenCanvases(Vec2 viewport) {
    BeginPass(glm::scale(glm::ortho(0.0f, viewport.x, 0.0f, viewport.y), {1, 1, 0}));
    glDisable(GL_DEPTH_TEST);
    for (const Canvas* canvas : world.Use<Ui>().ScreenCanvases()) {
        Paint(*canvas, Placement::OnScreen(*canvas, viewport), {1, Image::kPixelsPerUnit});
    }
    return EndPass();
}

void UiPainter::BeginPass(const Mat4& toClip) {
    textures.DropUnusedFrames();
    batch.Begin(toClip);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
}

int UiPainter::EndPass() {
    batch.Flush();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    return batch.DrawCalls();
}

void UiPainter::Paint(const Canvas& canvas, const Placement& root, Density density) {
    WalkCanvas(canvas.Object(), root, [&](const SceneObject& object, Placement& placement) {
        const auto isShown = [&](const Graphic* graphic) {
            return graphic && graphic->IsActiveAndEnabled() &&
                   graphic->color.a * placement.tint.a > kLeastAlpha;
        };
        const Control* control = object.Get<Control>();
        if (control && control->IsActiveAndEnabled()) control->Decorate(placement);
        if (const Image* image = object.Get<Image>(); isShown(image)) PaintImage(*image, placement, density);
        if (const Text* text = object.Get<Text>(); isShown(text)) PaintText(*text, placement, density);
    });
}

void UiPainter::PaintImage(const Image& image, const Placement& placement, Density density) {
    const Color color = glm::clamp(image.color * placement.tint, 0.0f, 1.0f);
    const SpriteArt frame{image.Frame(), {}};
    const SpriteArt* art =
        frame.bitmap ? &frame : image.ArtOf(placement.standIn ? *placement.standIn : image.sprite);
    if (!art) {
        batch.Add(placement.matrix,
                  {{placement.box.min, placement.box.At({Clamp01(image.fillAmount), 1})}, color});
        return;
    }

    const float screenPixels = density.screenPixels * ScaleOf(placement);
    if (screenPixels <= 0 || art->bitmap->pixels.empty()) return;
    const ImagePatches patches{image, *art, placement.box, density.spritePixels};
    const UiTextures::Region region =
        frame.bitmap ? textures.OfFrame(image)
                     : textures.OfPicture(*art->bitmap, patches.pixelsPerUnit / screenPixels);
    for (const ImagePatches::Patch& patch : patches) {
        batch.Add(placement.matrix, {patch.area, color, region.texture, region.Part(patch.source)});
    }
}

void UiPainter::PaintText(const Text& text, const Placement& placement, Density density) {
    const TextLayout& layout = text.LayoutIn(placement.box.Size());
    const float pixelsPerEm = layout.size * density.screenPixels * ScaleOf(placement);
    if (pixelsPerEm < kLeastTextPixels) return;

    const auto place = [&](Vec2 pen, const Box& ems) {
        pen += placement.box.min;
        return Box{pen + ems.min * layout.size, pen + ems.max * layout.size};
    };
    // Draws every letter grown by `growth` ems, with an edge that is one pixel soft.
    const auto paintLetters = [&](Color color, float growth) {
        const float softness = std::min(1 / pixelsPerEm, 2 * (Glyph::kReachOutside - growth));
        const float spare = Glyph::kReachOutside - growth - softness / 2;
        const Vec2 contrast = Vec2{Glyph::kReachOutside + Glyph::kReachInside, -spare} / softness;
        const Vec2 drop{0, growth * kOutlineDrop * layout.size};
        for (const TextLayout::Letter& letter : layout.letters) {
            const Box& field = letter.glyph->box;
            const Vec2 trim = spare / field.Size();
            const UiTextures::Region region = textures.OfGlyph(*letter.glyph);
            batch.Add(placement.matrix, {place(letter.pen - drop, {field.min + spare, field.max - spare}),
                                         color, region.texture, region.Part({trim, 1.0f - trim}), contrast});
        }
    };

    const Color fill = glm::clamp(text.color * placement.tint, 0.0f, 1.0f);
    if (text.outline > 0) {
        // The outline lies under the letters too, so it fades sooner, or it would show through them.
        const Color ink{Vec3{text.outlineColor * placement.tint}, text.outlineColor.a * fill.a * fill.a};
        paintLetters(ink, std::min(text.outline, Text::kWidestOutline));
    }
    paintLetters(fill, 0);
    if (text.showCaret) batch.Add(placement.matrix, {place(layout.end, kCaret), fill});
}

}  // namespace engine
