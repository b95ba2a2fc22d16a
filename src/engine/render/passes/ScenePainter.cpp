/*
 * Paints a frame with two threads that share a queue of calls. `Paint` settles the view, lighting,
 * draw list and effects before it sets `asked`; the writer then fills the triangle stream and
 * queues stretches of it, which the painting thread draws in the same order of passes: shadows,
 * solid, blended. The mutex guards the queue and its counters, while the rest is shared by turns:
 * the writer touches it only between `asked` and `written`. `Sight` reuses the view, draw list and
 * depth of the last `Paint`, so it must follow one.
 */
#include "engine/render/passes/ScenePainter.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Roster.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int kShadowTexels = 1024;
constexpr int kFineShadowTexels = 2048;
constexpr int kTrianglesPerCall = 6000;  ///< Few enough to stay in the processor's cache.
/// What half the stream holds at the least: enough for the writer to stay a call ahead.
constexpr std::size_t kHalfStream = 2 * 3 * kTrianglesPerCall;
constexpr double kWaterPeriod = 100;   ///< Seconds after which the ripples are back where they began.
constexpr float kParticleRange = 120;  ///< Metres.

constexpr const char* kFlatVertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 viewProjection;
void main() { gl_Position = viewProjection * vec4(position, 1.0); }
)";

constexpr const char* kFlatFragmentShader = R"(
uniform vec4 color;
out vec4 pixel;
void main() { pixel = color; }
)";

// An object counts as below itself, so the root's own meshes are included.
bool IsAtOrBelow(const SceneObject& object, const SceneObject& root) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (at == &root) return true;
    }
    return false;
}

// `pixelSize` is what one pixel spans at distance 1: a 90 degree field of view over 1000 rows
// gives 2 * 1 / 1000 = 0.002. The time is wrapped as a double before it is narrowed, so that
// ripples stay smooth after a long run. The subject becomes the two end centres of an upright
// capsule: with radius 0.4 and height 1.8 they lie 0.4 and 1.4 above its position, and they
// coincide if the height is less than two radii.
View ViewOf(const Camera& camera, const Sky* sky, int width, int height) {
    return {.eye = camera.Object().WorldPose(),
            .viewProjection = camera.ViewProjection(static_cast<float>(width) / static_cast<float>(height)),
            .pixelSize = 2 * std::tan(glm::radians(camera.fieldOfView) / 2) / static_cast<float>(height),
            .daylight = sky ? sky->daylight : Daylight{},
            .seconds = static_cast<float>(std::fmod(camera.GetTime().now, kWaterPeriod)),
            .now = camera.GetTime().now,
            .nearClip = camera.nearClip,
            .subject = camera.subject ? std::optional{std::array{
                                            camera.subject->Position() + kUp * camera.subjectRadius,
                                            camera.subject->Position() +
                                                kUp * std::max(camera.subjectHeight - camera.subjectRadius,
                                                               camera.subjectRadius)}}
                                      : std::nullopt,
            .subjectRadius = camera.subjectRadius};
}

}  // namespace

ScenePainter::Lighting::Lighting(bool fine)
    : fine(fine), shadows(fine ? kFineShadowTexels : kShadowTexels), shaders(fine) {}

ScenePainter::ScenePainter(bool hasGpu) : hasGpu(hasGpu), writer([this] { WriteFrames(); }) {}

ScenePainter::~ScenePainter() {
    {
        // Set under the mutex, or the writer could test its condition just before the change, miss
        // the notification and sleep on, and `join` would not return.
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    writer.join();
}

Renderer::Stats ScenePainter::Paint(const Camera& camera, int width, int height) {
    World& world = camera.GetWorld();
    const Sky* sky = Sky::Current(world);
    const Bitmap* panorama = sky ? sky->Image() : nullptr;
    // Kept in a member because the writer reads it by pointer during the frame and `Sight` reads
    // it afterwards.
    const View& view = painted.emplace(ViewOf(camera, sky, width, height));
    stats = {};

    const bool fine = hasGpu || view.daylight.closeUp;
    const bool isNewLighting = !lighting || lighting->fine != fine;
    // Replacing the shadow map here is possible because the writer is idle: the last `Paint`
    // returned only once `written` was set and the queue was used up.
    if (isNewLighting) lighting.emplace(fine);
    ShadowMap& shadows = lighting->shadows;
    shadows.Aim(view);
    drawList.Gather(world, view, shadows, camera.subject.Get());
    CollectParticles(world, view);
    stream.Rewind(kHalfStream, kHalfStream);
    {
        // The counters start afresh together with the rewound stream, since `leftAt` and
        // `finished` are positions in this frame's `calls`. Setting `asked` releases the writer,
        // so whatever it reads must be ready by now.
        const std::scoped_lock lock(mutex);
        calls.clear();
        drawn = finished = 0;
        leftAt = {};
        written = false;
        asked = &view;
        picture = {static_cast<float>(width), static_cast<float>(height)};
    }
    changed.notify_all();

    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // `glClear` obeys the depth mask, which the end of the last frame left off; without this the
    // shadow map and the window would keep their old depth.
    glDepthMask(GL_TRUE);
    shadows.Begin();
    look.reset();
    DrawPass(Pass::Shadows, view);

    const Vec3 background = panorama ? view.daylight.haze : Vec3{camera.background};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    shadows.Bind(SurfaceShaders::kShadowUnit);
    // New lighting brings new shaders. They are rehearsed with the window and shadow map bound,
    // and the blended one waits until blending is on, so each is first used in the state that its
    // pass draws in.
    if (isNewLighting) Rehearse({Shading::Shadowed, Shading::Plain, Shading::Textured, Shading::Water}, view);
    DrawPass(Pass::Solid, view);

    // From here on depth is tested but not written, so what `Sight` later finds in the window is
    // the depth of the solid surfaces.
    glDepthMask(GL_FALSE);
    if (panorama) {
        BindTexture(*panorama, false);
        stats.triangles += skyDome.Draw(view, sky->rotation);
        ++stats.drawCalls;
        // The dome has changed the program and texture behind the back of `look`, so the next call
        // must set up its own.
        look.reset();
    }

    glEnable(GL_BLEND);
    // The second pair of factors leaves the window's alpha as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    if (isNewLighting) Rehearse({Shading::Blended}, view);
    DrawPass(Pass::Blended, view);
    return stats;
}

// Judges the picture by drawing into the colour buffer and reading it back: blue marks pixels that
// the subject covers, green those where it shows, and red those where the scene is nearer than the
// test plane. The painted picture is lost in doing so, but its depth is kept.
Renderer::Sighting ScenePainter::Sight(const Camera& camera, const SceneObject& subject, float nearDepth) {
    // The writer has finished the frame, and waits for the next: the stream is this thread's.
    const View& view = *painted;
    if (!flat) flat.emplace(kFlatVertexShader, kFlatFragmentShader);
    flat->Use();
    flat->Set("viewProjection", view.viewProjection);
    look.reset();

    // What does not fit is left out, and said so.
    stream.Rewind(kHalfStream, kHalfStream);
    for (const auto* items : {&drawList.solid, &drawList.blended}) {
        for (const DrawItem& item : *items) {
            if (!IsAtOrBelow(item.renderer->Object(), subject)) continue;
            stream.AddVisible(item, drawList.MatricesOf(item), view.eye.position);
        }
    }
    const TriangleStream::Stretch silhouette = stream.Close();

    // A rectangle that fills the picture, parallel to the near plane and just past it.
    static const Material kBothSides{.doubleSided = true};
    const Vec3 ahead = view.eye.rotation * kForward;
    // Reaches 1000 to each side of the middle, so the rectangle overfills the view at such a short
    // distance.
    const Vec3 across = view.eye.rotation * kRight * 1000.0f;
    const Vec3 up = view.eye.rotation * kUp * 1000.0f;
    const Vec3 middle = view.eye.position + ahead * (camera.nearClip + nearDepth);
    Geometry plane;
    for (const Vec3 corner :
         {middle - across - up, middle + across - up, middle + across + up, middle - across + up})
        plane.vertices.push_back({.position = corner, .normal = kZero});
    plane.indices = {0, 1, 2, 0, 2, 3};
    const Mat4 unmoved{1};
    const DrawItem planeItem{.renderer = nullptr,
                             .geometry = &plane,
                             .material = &kBothSides,
                             .firstMatrix = 0,
                             .boneCount = 0,
                             .tint = kWhite,
                             .baseMapTransform = {1, 1, 0, 0},
                             .shading = Shading::Plain,
                             .distance = 0,
                             .extent = {},
                             .fade = 0,
                             .nearReach = 0};
    stream.AddVisible(planeItem, std::span{&unmoved, 1}, view.eye.position);
    const TriangleStream::Stretch nearPlane = stream.Close();

    glDisable(GL_BLEND);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // All three draws must be judged against the scene's depth, so none may write its own.
    glDepthMask(GL_FALSE);
    glEnable(GL_DEPTH_TEST);
    // Passes everywhere, so hidden parts of the subject are marked too.
    glDepthFunc(GL_ALWAYS);
    flat->Set("color", Vec4{0, 0, 1, 1});
    stream.Draw(silhouette);
    // Where the subject itself is nearest, its second drawing meets its own depth.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -4);
    flat->Set("color", Vec4{0, 1, 1, 1});
    stream.Draw(silhouette);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Passes where the plane lies behind the stored depth, that is, where something solid stands
    // between the eye and the plane.
    glDepthFunc(GL_GREATER);
    // Only red may change, or the plane would wipe out the green and blue already drawn.
    glColorMask(GL_TRUE, GL_FALSE, GL_FALSE, GL_FALSE);
    flat->Set("color", Vec4{1, 0, 0, 1});
    stream.Draw(nearPlane);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);

    const int width = static_cast<int>(picture.x);
    const int height = static_cast<int>(picture.y);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    Renderer::Sighting sighting;
    // Four bytes to a pixel, in the order red, green, blue, alpha. The marks are drawn at 0 or
    // 255, so 127 parts them.
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        sighting.covered += pixels[i + 2] > 127 ? 1 : 0;
        sighting.shown += pixels[i + 1] > 127 ? 1 : 0;
        sighting.nearPlane += pixels[i] > 127 ? 1 : 0;
    }
    return sighting;
}

void ScenePainter::CollectParticles(World& world, const View& view) {
    effects.clear();
    world.Use<Roster<ParticleEffect>>().ForEach([&](const ParticleEffect& effect) {
        // Must come before the range test, which takes the last particle to stand for the whole
        // effect.
        if (effect.Particles().empty()) return;
        if (glm::distance(effect.Particles().back().position, view.eye.position) > kParticleRange) return;
        // Effects of one image stand together, and so share a call.
        effects.insert(std::ranges::find(effects, effect.Image(), &ParticleEffect::Image), &effect);
    });
}

void ScenePainter::Rehearse(std::initializer_list<Shading> shadings, const View& view) {
    for (const Shading shading : shadings) {
        for (const float nearReach : {0.0f, DrawList::kNearFade}) {
            if (nearReach > 0 && shading == Shading::Blended) continue;
            lighting->shaders.Use(shading, nearReach, view, lighting->shadows);
            BindTexture(white, true);
            stream.DrawNothing();
        }
    }
    look.reset();
}

// Returns when the next call belongs to another pass, leaving it in the queue, or when the frame
// is written and used up. So passes must be drawn in the order in which `Write` writes them, and
// the last one returns only when the writer is done.
void ScenePainter::DrawPass(Pass pass, const View& view) {
    while (true) {
        Call call;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return drawn < calls.size() || written; });
            if (drawn == calls.size() || calls[drawn].look.pass != pass) return;
            // Copied, because the writer may grow `calls` and move its contents once the lock is
            // released.
            call = calls[drawn++];
        }
        Draw(call, view);
        {
            const std::scoped_lock lock(mutex);
            // Counted apart from `drawn`, after GL has the call: the writer reuses parts of the
            // stream on the strength of this number.
            ++finished;
        }
        changed.notify_all();
    }
}

void ScenePainter::Draw(const Call& call, const View& view) {
    // Shadow calls need no look, as `ShadowMap::Begin` has already set the one program that they
    // share.
    if (call.look.pass != Pass::Shadows && look != call.look) {
        lighting->shaders.Use(call.look.shading, call.look.nearReach, view, lighting->shadows);
        BindTexture(call.look.baseMap ? *call.look.baseMap : white, true);
        look = call.look;
    }
    stream.Draw(call.stretch);
    ++stats.drawCalls;
    stats.triangles += call.stretch.Triangles();
    // The rasteriser's threads fill these in while the next are being made ready.
    if (call.stretch.Triangles() >= kTrianglesPerCall / 2) glFlush();
}

void ScenePainter::BindTexture(const Bitmap& bitmap, bool mipmaps) {
    // A texture is made when its bitmap is first bound and found by address after that, so
    // `mipmaps` has an effect only the first time.
    const gl::Sampling sampling{.wrap = GL_REPEAT, .mipmaps = mipmaps};
    textures.try_emplace(&bitmap, bitmap, sampling).first->second.Bind(SurfaceShaders::kBaseMapUnit);
}

void ScenePainter::WriteFrames() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [&] { return asked || stopping; });
        if (stopping) return;
        // Taking the request clears it, so each frame is written once. The lock is let go while
        // writing so that the painter can draw what is already queued.
        const View& view = *std::exchange(asked, nullptr);
        lock.unlock();
        Write(view);
        lock.lock();
        // Set after the last call is queued; a painter that has drawn every call and sees this
        // knows that no more will come.
        written = true;
        changed.notify_all();
    }
}

void ScenePainter::Write(const View& view) {
    writing.reset();
    const ShadowMap& shadows = lighting->shadows;
    stream.Aim(shadows.ViewProjection(), Vec2{static_cast<float>(shadows.Size())}, true);
    for (const DrawItem& item : drawList.casters) {
        Continue({Pass::Shadows, Shading::Plain, nullptr});
        MakeRoom(*item.geometry);
        stream.AddCaster(item, drawList.MatricesOf(item), view.daylight.towardsSun);
    }
    // A rasteriser of the processor samples each pixel once; a graphics card may sample its edges.
    stream.Aim(view.viewProjection, picture, !hasGpu);
    WriteItems(Pass::Solid, drawList.solid, view);
    WriteItems(Pass::Blended, drawList.blended, view);
    for (const ParticleEffect* effect : effects) {
        // Each particle takes a quad, four vertices and six indices: 100 of them ask for room for
        // 400 and 600.
        Continue({Pass::Blended, Shading::Blended, effect->Image()});
        MakeRoom(4 * effect->Particles().size(), 6 * effect->Particles().size());
        stream.AddParticles(*effect, view.eye.rotation);
    }
    // No further look follows to push out the last stretch.
    if (writing) HandOver(*writing);
}

void ScenePainter::WriteItems(Pass pass, const std::vector<DrawItem>& items, const View& view) {
    for (const DrawItem& item : items) {
        // Items that do not fade all get a reach of 0, so a differing `nearReach` does not split
        // them into separate calls.
        Continue({pass, item.shading, item.material->baseMap, item.fade > 0 ? item.nearReach : 0});
        MakeRoom(*item.geometry);
        stream.AddVisible(item, drawList.MatricesOf(item), view.eye.position);
    }
}

void ScenePainter::Continue(Look next) {
    // The size is tested before an item is added, so a call may pass the limit: at 5999 triangles
    // it still takes the whole of the next item.
    if (writing == next && stream.Open().Triangles() < kTrianglesPerCall) return;
    if (writing) HandOver(*writing);
    writing = next;
}

void ScenePainter::MakeRoom(const Geometry& geometry) {
    MakeRoom(geometry.vertices.size(), geometry.indices.size());
}

// The open stretch is handed over first, since the stream is about to move on; `writing` stays
// set, so the same look carries on in a new stretch. Say the first half is left at 5 calls and the
// second at 9: going back to the first waits until 5 are finished, because GL may still need those
// triangles. What exceeds even an empty half waits for all calls and then rewinds the stream to a
// larger size.
void ScenePainter::MakeRoom(std::size_t vertices, std::size_t indices) {
    if (stream.HasRoom(vertices, indices)) return;
    if (writing) HandOver(*writing);
    std::unique_lock lock(mutex);
    leftAt[stream.Half()] = calls.size();
    if (stream.HalfHolds(vertices, indices)) {
        changed.wait(lock, [&] { return finished >= leftAt[1 - stream.Half()]; });
        stream.Turn();
    } else {
        changed.wait(lock, [&] { return finished == calls.size(); });
        stream.Rewind(vertices, indices);
    }
}

void ScenePainter::HandOver(Look handed) {
    const TriangleStream::Stretch stretch = stream.Close();
    // Culling may have left nothing, and an empty call would only cost a draw.
    if (stretch.indexCount == 0) return;
    {
        const std::scoped_lock lock(mutex);
        calls.push_back({handed, stretch});
    }
    changed.notify_all();
}

}  // namespace engine
