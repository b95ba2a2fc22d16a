/*
 * Runs one coroutine that sends waves and another for each object of a wave. They meet in two
 * counters: the spawner sets the size of the wave and clears the arrivals, each mover adds one
 * arrival as it ends, and the next wave waits until the arrivals reach the size. Objects are drawn
 * from the pool and go back to it when they arrive.
 */
#include "game/tsunami/TsunamiMover.h"

#include "engine/core/Log.h"
#include "engine/scene/Pool.h"

namespace game {

using namespace engine;

namespace {

constexpr int kMostWaveObjects = 3;
constexpr float kArrived = 1e-10f;  ///< Square metres.

// In seconds.
constexpr float kFirstPause = 10;
constexpr float kShortestPause = 1;
constexpr float kLongestPause = 2;

}  // namespace

void TsunamiMover::OnStart() {
    SetActive(warningImage, false);
    StartRoutine(SpawnObjects());
}

void TsunamiMover::OnDisable() {
    if (!Object().IsBeingDestroyed()) GetWorld().Use<Pool>().Return(Object());
}

bool TsunamiMover::CanSendWaves() const {
    // A single empty template stops the waves, because the draw in SpawnObject could pick it.
    return endPoint && !objectPrefabs.empty() && std::ranges::count(objectPrefabs, Template{}) == 0;
}

Routine TsunamiMover::SpawnObjects() {
    co_await Seconds{kFirstPause};
    while (CanSendWaves()) {
        totalWaveObjects = GetRandom().Integer(1, kMostWaveObjects + 1);
        SetActive(warningImage, true);
        // Cleared before any mover starts: 3 arrivals left from the last wave would pass for a
        // finished wave of 2.
        objectsReachedEnd = 0;
        for (currentWaveObjects = 0; currentWaveObjects < totalWaveObjects; ++currentWaveObjects)
            SpawnObject();
        currentWaveObjects = 0;

        co_await Seconds{GetRandom().Range(kShortestPause, kLongestPause)};
        while (!AllObjectsFinishedMoving()) co_await NextFrame{};

        SetActive(warningImage, false);
        co_await Seconds{GetRandom().Range(kShortestPause, kLongestPause)};
    }
    log::Error("'{}' lacks a wave template or an end point, and sends no waves.", Object().name);
}

void TsunamiMover::SpawnObject() {
    const Template& prefab = objectPrefabs[GetRandom().IndexIn(objectPrefabs)];
    SceneObject* wave = GetWorld().Use<Pool>().Spawn(prefab, startPoint ? *startPoint : Object());
    StartRoutine(MoveObject(wave, GetRandom().Range(minSpeed, maxSpeed)));
}

/// One that is destroyed on the way counts as arrived, or no wave would ever follow.
Routine TsunamiMover::MoveObject(Ref<SceneObject> wave, float speed) {
    // Read once, so an end point that moves later does not bend the way of this object.
    const Vec3 destination = endPoint->Position();
    while (wave) {
        // Judged before it is stored: through a turned or distant parent it may never read back exactly.
        const Vec3 next = MoveTowards(wave->Position(), destination, speed * GetTime().delta);
        wave->SetPosition(next);
        // Compares squares and so needs no root: 1e-10 square metres is a distance of 0.00001 m.
        if (LengthSquared(next - destination) < kArrived) {
            GetWorld().Use<Pool>().Return(*wave);
            break;
        }
        co_await NextFrame{};
    }
    ++objectsReachedEnd;
}

}  // namespace game
