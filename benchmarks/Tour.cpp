/*
 * Steers the player along a list of stops with one held key and one dragging finger. The
 * constructor puts the first and last slots of the first base ahead of the fixed way and presses
 * both inputs, which stay down. Steer then corrects the course frame by frame and notes any wave
 * that comes near, and Fault judges the outcome.
 */
#include "Tour.h"

#include "engine/core/NumberText.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/bases/BaseController.h"
#include "game/bases/BaseSlot.h"
#include "game/level/GameManager.h"
#include "game/save/SaveManager.h"

namespace bench {
namespace {

using namespace engine;

/// Out of the gate, along the lanes, past the stalls, and up the run.
constexpr Vec3 kWay[] = {{0, 0, -42}, {0, 0, -26}, {-18, 0, -10}, {18, 0, -10},
                         {0, 0, 12},  {0, 0, 50},  {4, 0, 640}};

constexpr float kArrivalDistance = 2;  ///< Metres.
constexpr float kWaveInSight = 40;     ///< Metres.
constexpr PointerId kFinger = 1;
constexpr float kPixelsPerRadian = 30;  ///< Dragged in a frame, for each that the view is off its course.

}  // namespace

Tour::Tour(World& world)
    : world(world),
      input(world.Use<Input>()),
      player(*world.SceneRoot().Find("Player")),
      waves(*world.SceneRoot().Find("WaveStart")),
      finger(input.ScreenSize() * 0.6f),
      moneyAtStart(game::CurrentSave().playerMoney) {
    const auto& slots = game::GameManager::Instance->playerBases->at(0)->slots;
    stops = {slots.front()->Object().Position(), slots.back()->Object().Position()};
    stops.insert(stops.end(), std::begin(kWay), std::end(kWay));
    input.PressPointer(kFinger, finger);
    input.PressKey(Key::W);
}

void Tour::Steer() {
    const Vec3 gap = Flattened(stops[nextStop] - player.Position());
    // Height is ignored. The index stays on the last stop, so the player keeps heading there.
    if (glm::length(gap) < kArrivalDistance && nextStop + 1 < stops.size()) ++nextStop;

    const Vec3 ahead = Flattened(Camera::Main(world)->Object().Forward());
    // The signed angle from the view to the stop: one due right gives pi / 2, which drags the
    // finger about 47 pixels to the right. Both terms grow with the length of `gap`, so it needs
    // no normalizing.
    finger.x += kPixelsPerRadian * std::atan2(glm::cross(ahead, gap).y, glm::dot(ahead, gap));
    input.MovePointer(kFinger, finger);

    for (int i = 0; i < waves.ChildCount(); ++i) {
        metWave |= glm::distance(waves.Child(i)->Position(), player.Position()) < kWaveInSight;
    }
}

std::string Tour::Fault() const {
    // The last stop need not be reached, only headed for.
    if (nextStop + 1 < stops.size())
        return "The player got no farther than " + text::Vector(player.Position());
    if (game::CurrentSave().playerMoney <= moneyAtStart) return "The player collected no cash.";
    return metWave ? "" : "The player met no wave.";
}

}  // namespace bench
