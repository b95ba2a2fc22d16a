#include "engine/ui/LabelLayout.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/DragArea.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

constexpr float kShowRate = 4;  ///< Opacity per second, as a label comes back. It goes at once.
/// Fainter than this by its distance or the size of its letters, a label hides no other.
constexpr float kLeastBlocking = 0.2f;
/// Metres nearer the eye than the camera's subject that a label must be to stand in front of it, rather
/// than over its head or at its side.
constexpr float kInFront = 1;

bool Overlap(const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Box Including(const std::optional<Box>& box, const Box& more) {
    return box ? Box{glm::min(box->min, more.min), glm::max(box->max, more.max)} : more;
}

/// What a graphic draws on, within its rectangle: a text's letters and outline, or else all of it. None
/// when it draws nothing.
std::optional<Box> DrawnPart(const SceneObject& object, const Placement& placement) {
    const Image* image = object.Get<Image>();
    const Text* text = object.Get<Text>();
    const auto shows = [&](const Graphic* graphic) {
        return graphic && graphic->IsActiveAndEnabled() && graphic->color.a * placement.tint.a > 0.01f;
    };
    std::optional<Box> part;
    if (shows(image)) part = placement.box;
    if (shows(text) && !text->GetText().empty()) {
        const TextLayout& layout = text->LayoutIn(placement.box.Size());
        // The outline reaches all round, and further below, where it drops like a shadow under the letters
        // that hang below the baseline.
        const Vec2 below = Vec2{0.1f, 0.4f} * layout.size;
        const Vec2 above = Vec2{0.1f, 0.1f} * layout.size;
        part = Including(part, {placement.box.min + layout.bounds.min - below,
                                placement.box.min + layout.bounds.max + above});
    }
    return part;
}

/// The upright rectangle around a part of a screen canvas's object, in pixels.
Box OnScreen(const Placement& placement, const Box& part) {
    const Vec2 centre = placement.ToScreen(part.Centre());
    const Vec2 half = part.Size() / 2.0f;
    const Vec2 reach =
        glm::abs(Vec2{placement.matrix[0]}) * half.x + glm::abs(Vec2{placement.matrix[1]}) * half.y;
    return {centre - reach, centre + reach};
}

}  // namespace

LabelLayout::LabelLayout(World& world) : world(world) {}

LabelLayout::Eye LabelLayout::EyeOf(const Camera& camera) const {
    const Vec2 screen = world.Use<Input>().ScreenSize();
    const Mat4 projection = camera.Projection(screen.x / screen.y);
    const Mat4 view = camera.View();
    return {.screen = screen,
            .pose = camera.Object().WorldPose(),
            .view = view,
            .toClip = projection * view,
            .nearClip = camera.nearClip,
            .pixelsPerMetre = projection[1][1] * screen.y / 2};
}

std::optional<LabelLayout::Subject> LabelLayout::SubjectOf(const Camera& camera, const Eye& eye) {
    const SceneObject* subject = camera.subject.Get();
    if (!subject) return std::nullopt;
    const Vec3 foot = subject->Position();
    const float radius = camera.subjectRadius;
    std::optional<Box> box;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 at = foot + Vec3{corner & 1 ? radius : -radius, corner & 2 ? camera.subjectHeight : 0,
                                    corner & 4 ? radius : -radius};
        const Vec4 clip = eye.toClip * Vec4{at, 1};
        if (clip.w < eye.nearClip) return std::nullopt;
        const Vec2 pixel = (Vec2{clip} / clip.w * 0.5f + 0.5f) * eye.screen;
        box = Including(box, {pixel, pixel});
    }
    const Vec3 middle = foot + kUp * (camera.subjectHeight / 2);
    return Subject{*box, glm::distance(eye.pose.position, middle) - radius};
}

LabelLayout::Sight LabelLayout::Measure(const Canvas& canvas, const Eye& eye) const {
    const float depth = (eye.view * Vec4{canvas.Object().Position(), 1}).z;
    const float pixelsPerMetre = eye.pixelsPerMetre / std::max(depth, 1.0f);
    const float facing = canvas.FacingFrom(eye.pose.position);
    Placement root = Placement::InWorld(canvas, eye.pose);
    root.tint.a = 1;  // Where it would lie, whether or not it is shown.

    Sight sight;
    bool behind = false;
    WalkCanvas(const_cast<SceneObject&>(canvas.Object()), root,
               [&](const SceneObject& object, const Placement& placement) {
                   const std::optional<Box> part = DrawnPart(object, placement);
                   if (!part) return;
                   if (const Text* text = object.Get<Text>(); text && !text->GetText().empty()) {
                       const float scale = std::max(glm::length(Vec3{placement.matrix[0]}),
                                                    glm::length(Vec3{placement.matrix[1]}));
                       const float letters =
                           text->LayoutIn(placement.box.Size()).size * scale * pixelsPerMetre * facing;
                       sight.letters = std::min(sight.letters.value_or(letters), letters);
                   }
                   for (const Vec2 corner : {part->min, part->max, Vec2{part->min.x, part->max.y},
                                             Vec2{part->max.x, part->min.y}}) {
                       const Vec4 clip = eye.toClip * (placement.matrix * Vec4{corner, 0, 1});
                       if (clip.w < eye.nearClip) {
                           behind = true;
                           return;
                       }
                       const Vec2 pixel = (Vec2{clip} / clip.w * 0.5f + 0.5f) * eye.screen;
                       sight.box = Including(sight.box, {pixel, pixel});
                   }
               });
    if (behind) sight.box.reset();
    return sight;
}

void LabelLayout::FindScreenPieces() {
    const Vec2 screen = world.Use<Input>().ScreenSize();
    pieces.clear();
    for (const Canvas* canvas : world.Use<Ui>().ScreenCanvases()) {
        WalkCanvas(canvas->Object(), Placement::OnScreen(*canvas, screen),
                   [&](const SceneObject& object, const Placement& placement) {
                       const Control* control = object.Get<Control>();
                       // The areas that take drags span whole parts of the screen, and show nothing.
                       if (control && control->IsActiveAndEnabled() && !object.Get<DragArea>()) {
                           pieces.push_back(OnScreen(placement, placement.box));
                           return;
                       }
                       const std::optional<Box> part = DrawnPart(object, placement);
                       if (!part) return;
                       const Box box = OnScreen(placement, *part);
                       // What covers most of the screen is a backdrop, such as a dimming or a glow.
                       if (box.Size().x > screen.x / 2 && box.Size().y > screen.y / 2) return;
                       pieces.push_back(box);
                   });
    }
}

void LabelLayout::OnPresent() {
    const Camera* camera = Camera::Main(world);
    if (!camera) return;
    const float margin = kMargin * world.Use<Input>().ScreenSize().y;
    FindScreenPieces();
    for (Box& piece : pieces) piece = {piece.min - margin, piece.max + margin};

    const Eye eye = EyeOf(*camera);
    const Box screen{Vec2{margin}, eye.screen - margin};
    const std::optional<Subject> subject = SubjectOf(*camera, eye);
    const auto hidesSubject = [&](const Box& box, float distance) {
        return subject && distance + kInFront < subject->distance && Overlap(box, subject->box);
    };
    const float dt = world.GetTime().unscaledDelta;
    placed.clear();
    for (Canvas* label : world.Use<Ui>().WorldCanvases()) {
        const Vec3 seen = eye.view * Vec4{label->Object().Position(), 1};
        const float distance = glm::length(seen);
        if (label->AlphaAt(distance) <= 0) continue;
        const Sight sight = Measure(*label, eye);
        const float legibility =
            sight.letters ? Clamp01((*sight.letters - kBlurredLetters) / (kLegibleLetters - kBlurredLetters))
                          : 1;
        if (label->faceCamera && sight.box) {
            placed.push_back({label, seen.z, distance, *sight.box, legibility});
        } else {
            const bool clear = !sight.box || !hidesSubject(*sight.box, distance);
            label->clearance = clear ? std::min(label->clearance + kShowRate * dt, 1.0f) : 0.0f;
            label->shown = label->clearance * legibility;
        }
    }
    // The nearer label is the larger, and more likely the one that matters, unless another is put first.
    std::ranges::sort(placed, [](const Placed& a, const Placed& b) {
        return std::pair{-a.label->sortOrder, a.depth} < std::pair{-b.label->sortOrder, b.depth};
    });

    taken.clear();
    for (const Placed& candidate : placed) {
        const auto crosses = [&](const Box& other) { return Overlap(candidate.box, other); };
        // One that the edge of the screen cuts can no more be read than one under a control.
        const bool within = screen.Contains(candidate.box.min) && screen.Contains(candidate.box.max);
        const bool clear = within && !hidesSubject(candidate.box, candidate.distance) &&
                           std::ranges::none_of(pieces, crosses) && std::ranges::none_of(taken, crosses);
        Canvas& label = *candidate.label;
        label.clearance = clear ? std::min(label.clearance + kShowRate * dt, 1.0f) : 0.0f;
        label.shown = label.clearance * candidate.legibility;
        if (clear && label.AlphaAt(candidate.distance) * candidate.legibility >= kLeastBlocking) {
            taken.push_back({candidate.box.min - margin, candidate.box.max + margin});
        }
    }
}

}  // namespace engine
