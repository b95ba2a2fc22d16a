/*
 * Composes the intro as one timeline of four camera shots with captions, and a cast that moves in
 * step with them. AddIntroFilm lays the shots end to end, then AddGizmits and AddRival insert
 * their own moves and calls at the same shared times. Shifting one of those constants therefore
 * moves camera, caption and actors together. The callbacks hold references to objects on the
 * stage, so the stage must outlive the timeline.
 */
#include "content/level/IntroFilm.h"

#include "content/templates/CharacterRig.h"
#include "content/templates/Effects.h"
#include "content/templates/GizmitTemplate.h"
#include "content/ui/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "game/level/TutotialManager.h"

// Places are in the home's own space, where the gate is at z = 12 and the street lies beyond it.
namespace content {
namespace {

// Seconds at which the later shots begin.
constexpr float kGizmitsArrive = 3;
// The gizmits set off at 3 and walk for 2.2, so they stand still from 5.2, well before this.
constexpr float kRivalArrives = 6.5f;
// The rival's run ends at 6.5 + 1.4 = 7.9, which leaves 1.6 seconds for the punch before the cast
// is hidden here.
constexpr float kPlayerTakesOver = 9.5f;
constexpr float kEnd = 11.5f;

// A half turn about the vertical: actors look from the street back towards the gate.
const Quat kFacingHome = AroundAxis(kUp, 180);

// Turns a viewpoint and a target in the stage's space into a world pose. The two points must
// differ, or there is no direction to look in.
Pose Looking(const SceneObject& stage, Vec3 from, Vec3 at) {
    return {stage.Position() + stage.Rotation() * from, stage.Rotation() * LookRotation(at - from)};
}

// The poses are captured by value, as callers pass temporaries that are gone when the tween runs.
// They are world poses, so a shot can end at a view that does not belong to the stage.
Tween Dolly(SceneObject& camera, const Pose& from, const Pose& to, float seconds) {
    Tween move{camera, seconds, [&camera, from, to](float t) {
                   camera.SetWorldPose(
                       {glm::mix(from.position, to.position, t), glm::slerp(from.rotation, to.rotation, t)});
               }};
    return move.WithEase(Ease::InOutSine);
}

/// Three gizmits walk up to the gate, and sparkle there.
void AddGizmits(SceneObject& stage, Tween& film) {
    constexpr float kWalkSeconds = 2.2f;
    const std::pair<const char*, Vec3> stops[] = {{"gizmits/toastle", {-2.4f, 0, 16}},
                                                  {"gizmits/zestling", {0, 0, 15}},
                                                  {"gizmits/puddlepip", {2.4f, 0, 16}}};

    for (const auto& [model, stop] : stops) {
        // Starts 5 beyond its stop: the one that halts at z = 16 sets out from z = 21.
        SceneObject& actor = stage.AddChild("IntroGizmit", stop + kForward * 5.0f, kFacingHome);
        Animator& animator = *AddGizmitFigure(actor, model).GetInChildren<Animator>();
        ParticleEffect& sparkle = AddSparkle(actor.AddChild("Sparkle", kUp), kGold);
        // The callbacks capture references to scene objects, not to the loop's own variables, so
        // they stay valid after each turn of the loop.
        film.InsertCall(kGizmitsArrive, [&animator] { animator.SetBool("IsMoving", true); })
            .Insert(kGizmitsArrive, MoveTo(actor, stop, kWalkSeconds).WithEase(Ease::Linear))
            .InsertCall(kGizmitsArrive + kWalkSeconds,
                        [&animator, &sparkle] {
                            animator.SetBool("IsMoving", false);
                            sparkle.Play();
                        })
            .InsertCall(kPlayerTakesOver, [&actor] { actor.SetActive(false); });
    }
}

/// A rival runs up behind them and throws a punch.
void AddRival(SceneObject& stage, Tween& film) {
    constexpr float kRunSeconds = 1.4f;
    SceneObject& actor = stage.AddChild("IntroRival", {0, 0, 28}, kFacingHome);
    Animator& animator = AddRivalFigure(actor, 0);
    // Hidden until its cue, because the second shot already looks up the street towards the place
    // where it waits.
    actor.SetActive(false);
    film.InsertCall(kRivalArrives,
                    [&actor, &animator] {
                        actor.SetActive(true);
                        animator.SetFloat("Speed", 1);
                    })
        .Insert(kRivalArrives, MoveTo(actor, {0, 0, 20.5f}, kRunSeconds).WithEase(Ease::Linear))
        .InsertCall(kRivalArrives + kRunSeconds,
                    [&animator] {
                        // The run has to end with the move, or the figure would go on running on
                        // the spot.
                        animator.SetFloat("Speed", 0);
                        animator.SetTrigger("Hit");
                    })
        .InsertCall(kPlayerTakesOver, [&actor] { actor.SetActive(false); });
}

}  // namespace

Tween AddIntroFilm(SceneObject& stage, Text& caption, const Pose& finalView) {
    SceneObject& camera = stage.AddChild("IntroCamera");
    // One below the priority that TutotialManager names for after the intro, so that the two
    // cannot tie.
    camera.Add<Camera>().priority = game::TutotialManager::kCameraPriorityAfterIntro - 1;

    Tween film = Tween::Sequence();
    const auto shot = [&](float begin, float end, const Pose& from, const Pose& to, const char* line) {
        // The line is captured by value since it is a parameter of this lambda; it points to a
        // string literal, which lasts as long as the program.
        film.Insert(begin, Dolly(camera, from, to, end - begin)).InsertCall(begin, [&caption, line] {
            caption.SetText(line);
        });
    };
    shot(0, kGizmitsArrive, Looking(stage, {22, 17, 44}, {0, 2, 4}), Looking(stage, {5, 6, 31}, {0, 4, 8}),
         "This is your new home. It looks a little empty...");
    shot(kGizmitsArrive, kRivalArrives, Looking(stage, {-3, 2.4f, 13}, {0, 0.8f, 21}),
         Looking(stage, {1, 1.7f, 10.8f}, {0, 0.9f, 16}), "Fill it with gizmits: each one earns you cash!");
    shot(kRivalArrives, kPlayerTakesOver, Looking(stage, {2, 1.4f, 18}, {0, 1.3f, 28}),
         Looking(stage, {1.1f, 1.2f, 17.4f}, {0, 1.3f, 20.5f}),
         "Rivals in town play rough. Hit back, and steal theirs!");
    // Begins as the cast is hidden, and glides from the stage's space to a pose given in the
    // world.
    shot(kPlayerTakesOver, kEnd, Looking(stage, {2.5f, 2, -1.5f}, {0, 1.4f, 2}), finalView, "Off you go!");

    AddGizmits(stage, film);
    AddRival(stage, film);
    return film;
}

}  // namespace content
