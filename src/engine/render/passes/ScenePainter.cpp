#include "engine/render/passes/ScenePainter.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Roster.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int kShadowTexels = 1024;
constexpr int kFineShadowTexels = 2048;
constexpr int kTrianglesPerCall = 6000;  ///< Few enough to stay in the processor's cache.
constexpr double kWaterPeriod = 100;     ///< Seconds after which the ripples are back where they began.
constexpr float kParticleRange = 120;    ///< Metres.

View ViewOf(const Camera& camera, const Sky* sky, int width, int height) {
    return {.eye = camera.Object().WorldPose(),
            .viewProjection = camera.ViewProjection(static_cast<float>(width) / static_cast<float>(height)),
            .pixelSize = 2 * std::tan(glm::radians(camera.fieldOfView) / 2) / static_cast<float>(height),
            .daylight = sky ? sky->daylight : Daylight{},
            .seconds = static_cast<float>(std::fmod(camera.GetTime().now, kWaterPeriod))};
}

}  // namespace

ScenePainter::Lighting::Lighting(bool fine)
    : fine(fine), shadows(fine ? kFineShadowTexels : kShadowTexels), shaders(fine) {}

Renderer::Stats ScenePainter::Paint(const Camera& camera, int width, int height) {
    World& world = camera.GetWorld();
    const Sky* sky = Sky::Current(world);
    const Bitmap* panorama = sky ? sky->Image() : nullptr;
    const View view = ViewOf(camera, sky, width, height);
    stats = {};

    const bool fine = hasGpu || view.daylight.closeUp;
    const bool isNewLighting = !lighting || lighting->fine != fine;
    if (isNewLighting) lighting.emplace(fine);
    ShadowMap& shadows = lighting->shadows;
    shadows.Aim(view);
    drawList.Gather(world, view, shadows);

    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    DrawShadows(view);

    const Vec3 background = panorama ? view.daylight.haze : Vec3{camera.background};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    shadows.Bind(SurfaceShaders::kShadowUnit);
    if (isNewLighting) Rehearse({Shading::Shadowed, Shading::Plain, Shading::Textured, Shading::Water}, view);
    StreamItems(drawList.solid, view);
    DrawStream();

    glDepthMask(GL_FALSE);
    if (panorama) {
        BindTexture(*panorama, false);
        stats.triangles += skyDome.Draw(view, sky->rotation);
        ++stats.drawCalls;
    }

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    if (isNewLighting) Rehearse({Shading::Blended}, view);
    StreamItems(drawList.blended, view);
    StreamParticles(world, view);
    DrawStream();
    return stats;
}

void ScenePainter::Rehearse(std::initializer_list<Shading> shadings, const View& view) {
    for (const Shading shading : shadings) {
        Continue({shading, nullptr}, view);
        stream.DrawNothing();
    }
}

void ScenePainter::DrawShadows(const View& view) {
    lighting->shadows.Begin();
    for (const DrawItem& item : drawList.casters) {
        stream.AddCaster(item, drawList.MatricesOf(item), view.daylight.towardsSun);
    }
    DrawStream();
}

void ScenePainter::StreamItems(const std::vector<DrawItem>& items, const View& view) {
    for (const DrawItem& item : items) {
        Continue({item.shading, item.material->baseMap}, view);
        stream.AddVisible(item, drawList.MatricesOf(item), view.eye.position);
    }
}

void ScenePainter::StreamParticles(World& world, const View& view) {
    effects.clear();
    world.Use<Roster<ParticleEffect>>().ForEach([&](const ParticleEffect& effect) {
        if (effect.Particles().empty()) return;
        if (glm::distance(effect.Particles().back().position, view.eye.position) > kParticleRange) return;
        // Effects of one image stand together, and so share a call.
        effects.insert(std::ranges::find(effects, effect.Image(), &ParticleEffect::Image), &effect);
    });
    for (const ParticleEffect* effect : effects) {
        Continue({Shading::Blended, effect->Image()}, view);
        stream.AddParticles(*effect, view.eye.rotation);
    }
}

void ScenePainter::Continue(Look next, const View& view) {
    if (look == next && stream.Triangles() < kTrianglesPerCall) return;
    DrawStream();
    look = next;
    lighting->shaders.Use(next.shading, view, lighting->shadows);
    BindTexture(next.baseMap ? *next.baseMap : white, true);
}

void ScenePainter::DrawStream() {
    const int triangles = stream.Triangles();
    stream.Draw();
    look.reset();
    stats.drawCalls += triangles > 0;
    stats.triangles += triangles;
    // The rasteriser's threads fill these in while the next are being made ready.
    if (triangles >= kTrianglesPerCall / 2) glFlush();
}

void ScenePainter::BindTexture(const Bitmap& bitmap, bool mipmaps) {
    const gl::Sampling sampling{.wrap = GL_REPEAT, .mipmaps = mipmaps};
    textures.try_emplace(&bitmap, bitmap, sampling).first->second.Bind(SurfaceShaders::kBaseMapUnit);
}

}  // namespace engine
