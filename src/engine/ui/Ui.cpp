/*
 * Routes pointers, keys and text to the controls on screen canvases. Walking the canvases fills a
 * list of targets from back to front, which hit tests search from its end and which is marked
 * stale before control code that may change the scene. An accepted press adds a grip, which ties a
 * pointer to its control until the finger lifts, the pointers are lost or the control becomes
 * unusable. Presses and shortcuts are also checked against a snapshot that BeginInput takes, so it
 * has to run before the events of its round.
 */
#include "engine/ui/Ui.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

namespace engine {

Ui::Ui(World& world) : world(world), input(world.Use<Input>()) {
    input.SetReceiver(this);
}

// The input holds a plain pointer to this object, which must not outlive it.
Ui::~Ui() {
    input.SetReceiver(nullptr);
}

// Gives none when the walk does not reach the object, as when it or an ancestor below the canvas
// is inactive or fully faded.
std::optional<Box> Ui::ScreenBoxOf(const SceneObject& object) {
    const Canvas* canvas = object.GetInParents<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled() || canvas->space != Canvas::Space::Screen) return {};

    std::optional<Box> found;
    WalkCanvas(canvas->Object(), Placement::OnScreen(*canvas, input.ScreenSize()),
               [&](const SceneObject& visited, const Placement& placement) {
                   if (&visited != &object) return;
                   const Vec2 centre = placement.ToScreen(placement.box.Centre());
                   const Vec2 half = placement.box.Size() / 2.0f;
                   // Half the size of the upright box around a turned one: at scale 1, a square
                   // with half sides of 10 turned by 45 degrees reaches about 14.1 each way.
                   const Vec2 reach = glm::abs(Vec2{placement.matrix[0]}) * half.x +
                                      glm::abs(Vec2{placement.matrix[1]}) * half.y;
                   found = Box{centre - reach, centre + reach};
               });
    return found;
}

SceneObject* Ui::TargetAt(Vec2 position) {
    CollectTargets();
    const Target* target = TopmostAt(position);
    return target ? target->object : nullptr;
}

// Tests each control at its centre alone, so one whose middle is covered is left out even if its
// edge could still be touched.
std::vector<Control*> Ui::ReachableControls() {
    CollectTargets();
    const Box screen{{}, input.ScreenSize()};
    std::vector<Control*> controls;
    for (const Target& target : targets) {
        const Vec2 centre = target.Centre();
        if (IsUsable(target, centre) && screen.Contains(centre) && TopmostAt(centre) == &target) {
            controls.push_back(target.control);
        }
    }
    return controls;
}

bool Ui::IsSettling(const Control& control) const {
    return control.SettlesFirst() && input.RealTime() - control.shownAt < kSettleSeconds - Time::kTolerance;
}

const std::vector<Canvas*>& Ui::ScreenCanvases() {
    sortedCanvases.clear();
    for (Canvas* canvas : screenCanvases) {
        // The upper bound puts a canvas after those of equal order, so ties keep the order of
        // screenCanvases, and the later one is in front.
        const auto above =
            std::ranges::upper_bound(sortedCanvases, canvas->sortOrder, {}, &Canvas::sortOrder);
        sortedCanvases.insert(above, canvas);
    }
    return sortedCanvases;
}

void Ui::OnPresent() {
    // FindSeen turns down a press that was made against any other frame than this one.
    seenFrame = world.GetTime().frame;
}

void Ui::BeginInput(bool anyEvents) {
    targetsFresh = false;
    // The snapshot comes before the dropping of controls, because a release runs control code that
    // may change the scene.
    if (anyEvents) RememberWhatIsSeen();
    DropUnusableControls();
}

void Ui::EndInput() {
    targetsFresh = false;
    for (auto grip = grips.begin(); grip != grips.end(); ++grip) {
        // Once for each control, however many fingers share it.
        if (grip->control && std::ranges::find(grips.begin(), grip, grip->control, &Grip::control) == grip) {
            grip->control->OnHold();
        }
    }
}

void Ui::OnPointerDown(PointerId id, Vec2 position, std::uint64_t pressSeenFrame) {
    CollectTargets();
    const Target* target = TopmostAt(position);
    // A press anywhere but on the cursor's owner ends typing, even if the checks below then refuse
    // that press.
    if (!target || target->control != cursorOwner.Get()) cursorOwner = nullptr;
    if (!target || !IsUsable(*target, position) || IsSettling(*target->control)) return;
    if (target->control->held && !target->control->TakesEveryFinger()) return;
    if (!WasSeenAt(*target->control, position, pressSeenFrame)) return;

    Control& control = *target->control;
    // The control's state and its grip are complete before OnPress runs, and the targets already
    // count as stale, since OnPress may change the scene.
    control.held = control.fingerInside = true;
    grips.push_back({id, control, position, position});
    targetsFresh = false;
    control.OnPress({.position = *target->placement.FromScreen(position) - target->placement.box.Centre()});
}

void Ui::OnPointerMove(PointerId id, Vec2 position) {
    DropUnusableControls();
    const auto grip = std::ranges::find(grips, id, &Grip::pointer);
    if (grip == grips.end()) return;

    // DropUnusableControls has removed the grips whose control has no target, which is why this
    // lookup is used without a check.
    const Placement& placement = TargetOf(*grip->control)->placement;
    const Vec2 local = placement.FromScreen(position).value_or(Vec2{0});
    // The exchange yields the old position while storing the new one, so this is the step since
    // the last event. At a canvas scale of 2, a step of 30 pixels reaches OnDrag as 15 units.
    const Vec2 moved = position - std::exchange(grip->position, position);
    grip->inside = placement.box.Contains(local);
    // Several fingers may share the control, so one sliding off leaves it pressed while another is
    // still inside.
    grip->control->fingerInside = std::ranges::any_of(
        grips, [&](const Grip& other) { return other.control == grip->control && other.inside; });
    targetsFresh = false;
    grip->control->OnDrag({local - placement.box.Centre(), moved / CanvasScale(input.ScreenSize())});
}

void Ui::OnPointerUp(PointerId id) {
    DropUnusableControls();
    const auto grip = std::ranges::find(grips, id, &Grip::pointer);
    if (grip == grips.end()) return;

    const Ref<Control> control = grip->control;
    const bool inside = grip->inside;
    // The grip goes first because LetGo searches the remaining ones for another finger on the same
    // control. OnRelease then runs before OnTap and may do away with the control, so the reference
    // is tested again.
    grips.erase(grip);
    LetGo(control);
    if (control && inside) control->OnTap();
}

void Ui::OnPointersLost() {
    // With the list emptied first, LetGo finds no other holder: a control under two fingers is
    // released at the first, and its second turn does nothing. No tap follows.
    const std::vector<Grip> lost = std::exchange(grips, {});
    for (const Grip& grip : lost) LetGo(grip.control);
}

// Returns whether the interface took the key. A cursor owner takes every key; without one, a first
// press may click a shortcut, and a key that clicks nothing is still taken while HoldsKeys is
// true.
bool Ui::OnKey(Key key, bool repeated, std::uint64_t pressSeenFrame) {
    if (!cursorOwner) return (!repeated && ClickShortcut(key, pressSeenFrame)) || HoldsKeys();
    targetsFresh = false;
    cursorOwner->HandleKey(key);
    return true;
}

void Ui::OnText(std::string_view utf8) {
    if (!cursorOwner) return;
    targetsFresh = false;
    cursorOwner->Type(utf8);
}

bool Ui::WantsText() const {
    return static_cast<bool>(cursorOwner);
}

bool Ui::HoldsKeys() const {
    return std::ranges::any_of(keyHolders, [this](const Ref<Image>& image) {
        const Canvas* canvas = image ? image->Object().GetInParents<Canvas>() : nullptr;
        return canvas && canvas->IsActiveAndEnabled() && canvas->space == Canvas::Space::Screen;
    });
}

std::vector<Canvas*>& Ui::ListFor(const Canvas& canvas) {
    return canvas.space == Canvas::Space::Screen ? screenCanvases : worldCanvases;
}

void Ui::CollectTargets() {
    const auto collect = [this](SceneObject& object, const Placement& placement) {
        Control* control = object.Get<Control>();
        // An object whose control is disabled can still be listed for its blocking image, and so
        // keeps touches from what lies beneath.
        if (control && !control->IsActiveAndEnabled()) control = nullptr;
        const Image* image = object.Get<Image>();
        const bool blocks = image && image->IsActiveAndEnabled() && image->blocksTouches;
        if (control || blocks) targets.push_back({&object, control, blocks, placement});
    };
    targets.clear();
    for (const Canvas* canvas : ScreenCanvases()) {
        if (world.IsPaused() && !canvas->worksWhilePaused) continue;
        WalkCanvas(canvas->Object(), Placement::OnScreen(*canvas, input.ScreenSize()), collect);
    }
    targetsFresh = true;
}

void Ui::RefreshTargets() {
    if (!targetsFresh) CollectTargets();
}

// The pointer leads into the list of targets, so the next CollectTargets makes it invalid.
const Ui::Target* Ui::TopmostAt(Vec2 position) const {
    const auto target = std::find_if(targets.rbegin(), targets.rend(), [&](const Target& candidate) {
        return candidate.placement.Contains(position);
    });
    return target != targets.rend() ? &*target : nullptr;
}

const Ui::Target* Ui::TargetOf(const Control& control) const {
    const auto target = std::ranges::find(targets, &control, &Target::control);
    return target != targets.end() ? &*target : nullptr;
}

// The target must be an element of the list itself, as the scan runs from its neighbour to the
// end. Only blocking images count as cover here; a control in front without one does not.
bool Ui::IsUsable(const Target& target, Vec2 position) const {
    if (!target.control || !target.control->interactable || target.object->IsBeingDestroyed()) return false;
    return std::none_of(&target + 1, targets.data() + targets.size(), [&](const Target& above) {
        return above.blocks && above.placement.Contains(position);
    });
}

void Ui::DropUnusableControls() {
    if (grips.empty() && !cursorOwner) return;
    RefreshTargets();
    std::vector<Ref<Control>> dropped;
    std::erase_if(grips, [&](const Grip& grip) {
        const Target* target = grip.control ? TargetOf(*grip.control) : nullptr;
        // Tested where the finger landed rather than where it is now, so dragging under another
        // image does not break the grip.
        if (target && IsUsable(*target, grip.landing)) return false;
        dropped.push_back(grip.control);
        return true;
    });
    // Releases wait until the erasing is done, because LetGo reads the grips and OnRelease may run
    // code that changes them.
    for (const Ref<Control>& control : dropped) LetGo(control);
    const Target* field = cursorOwner ? TargetOf(*cursorOwner) : nullptr;
    if (!field || !IsUsable(*field, field->Centre())) cursorOwner = nullptr;
}

// Placements are copied, so later movement does not alter the snapshot. An unusable control is
// stored as null but keeps its entry, and WasSeenAt then refuses a press on whatever lay beneath
// it.
void Ui::RememberWhatIsSeen() {
    RefreshTargets();
    seen.clear();
    for (const Target& target : targets) {
        const bool usable =
            target.control && target.control->interactable && !target.object->IsBeingDestroyed();
        seen.push_back({usable ? target.control : nullptr, target.blocks, target.placement});
    }
}

const Ui::Seen* Ui::FindSeen(const Control& control, std::uint64_t frame) const {
    if (frame != seenFrame) return nullptr;
    const auto found =
        std::ranges::find(seen, &control, [](const Seen& candidate) { return candidate.control.Get(); });
    return found != seen.end() ? &*found : nullptr;
}

bool Ui::WasSeenAt(const Control& control, Vec2 position, std::uint64_t frame) const {
    const auto topmost = std::find_if(seen.rbegin(), seen.rend(), [&](const Seen& candidate) {
        return candidate.placement.Contains(position);
    });
    // Where nothing was, the control may have moved under the finger since.
    if (topmost != seen.rend() && topmost->control != &control) return false;
    return FindSeen(control, frame) != nullptr;
}

bool Ui::WasSeenUncovered(const Control& control, std::uint64_t frame) const {
    const Seen* found = FindSeen(control, frame);
    if (!found) return false;
    const Vec2 centre = found->placement.ToScreen(found->placement.box.Centre());
    // A button scaled down to nothing fails Contains even at its own centre, as its matrix cannot
    // be inverted.
    return found->placement.Contains(centre) &&
           std::none_of(found + 1, seen.data() + seen.size(),
                        [&](const Seen& above) { return above.blocks && above.placement.Contains(centre); });
}

// Searches from front to back. A covered or unusable button is passed over for one further back
// with the same key, but a usable one ends the search even when it is settling or was not seen, so
// the key never falls through to a button behind it.
bool Ui::ClickShortcut(Key key, std::uint64_t pressSeenFrame) {
    CollectTargets();
    for (auto target = targets.rbegin(); target != targets.rend(); ++target) {
        const auto* button = dynamic_cast<const Button*>(target->control);
        if (!button || button->shortcut != key) continue;
        if (!target->placement.Contains(target->Centre()) || !IsUsable(*target, target->Centre())) continue;
        if (IsSettling(*button)) return false;
        if (!WasSeenUncovered(*button, pressSeenFrame)) return false;
        targetsFresh = false;
        button->onClick.Raise();
        return true;
    }
    return false;
}

// Expects the finger's own grip to be gone from the list already. With two fingers on a control,
// lifting the first only updates fingerInside; lifting the second releases it.
void Ui::LetGo(const Ref<Control>& control) {
    if (!control || !control->held) return;
    targetsFresh = false;
    const auto holds = [&](const Grip& grip) { return grip.control == control; };
    control->fingerInside =
        std::ranges::any_of(grips, [&](const Grip& grip) { return holds(grip) && grip.inside; });
    if (std::ranges::any_of(grips, holds)) return;
    // Cleared before OnRelease, so that a nested call for the same control returns at once.
    control->held = false;
    control->OnRelease();
}

}  // namespace engine
