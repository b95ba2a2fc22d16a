#include "engine/render/passes/ScenePainter.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Roster.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int kShadowTexels = 1024;
constexpr int kGpuShadowTexels = 2048;
constexpr double kWaterPeriod = 100;  ///< Seconds after which the ripples are back where they began.
constexpr float kParticleRange = 120;  ///< Metres.

View ViewOf(const Camera& camera, const Sky* sky, int width, int height) {
    return {.eye = camera.Object().WorldPose(),
            .viewProjection = camera.ViewProjection(static_cast<float>(width) / static_cast<float>(height)),
            .pixelSize = 2 * std::tan(glm::radians(camera.fieldOfView) / 2) / static_cast<float>(height),
            .daylight = sky ? sky->daylight : Daylight{},
            .seconds = static_cast<float>(std::fmod(camera.GetTime().now, kWaterPeriod))};
}

}  // namespace

ScenePainter::ScenePainter(bool hasGpu) : shadows(hasGpu ? kGpuShadowTexels : kShadowTexels), shaders(hasGpu) {}

Renderer::Stats ScenePainter::Paint(const Camera& camera, int width, int height) {
    World& world = camera.GetWorld();
    const Sky* sky = Sky::Current(world);
    const Bitmap* panorama = sky ? sky->Image() : nullptr;
    const View view = ViewOf(camera, sky, width, height);
    stats = {};

    shadows.Aim(view);
    drawList.Gather(world, view, shadows);
    FillStream(world, view);

    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    shadows.Begin();
    DrawRun(0, castersEnd);

    const Vec3 background = panorama ? view.daylight.haze : Vec3{camera.background};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    shadows.Bind(SurfaceShaders::kShadowUnit);
    DrawBatches(view, false);

    glDepthMask(GL_FALSE);
    if (panorama) {
        BindTexture(*panorama, false);
        stats.triangles += skyDome.Draw(view, sky->rotation);
        ++stats.drawCalls;
    }

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    DrawBatches(view, true);
    return stats;
}

void ScenePainter::FillStream(World& world, const View& view) {
    stream.Clear();
    batches.clear();
    for (const DrawItem& item : drawList.casters) {
        stream.AddCaster(item, drawList.MatricesOf(item), view.daylight.towardsSun);
    }
    castersEnd = stream.Size();

    for (const auto* items : {&drawList.solid, &drawList.blended}) {
        for (const DrawItem& item : *items) {
            stream.AddVisible(item, drawList.MatricesOf(item), view.eye.position);
            CloseBatch(item.shading, item.material->baseMap);
        }
    }
    BatchParticles(world, view);
    stream.Upload();
}

void ScenePainter::BatchParticles(World& world, const View& view) {
    effects.clear();
    world.Use<Roster<ParticleEffect>>().ForEach([&](const ParticleEffect& effect) {
        if (effect.Particles().empty()) return;
        if (glm::distance(effect.Particles().back().position, view.eye.position) > kParticleRange) return;
        // Effects of one image stand together, and so share a call.
        effects.insert(std::ranges::find(effects, effect.Image(), &ParticleEffect::Image), &effect);
    });
    for (const ParticleEffect* effect : effects) {
        stream.AddParticles(*effect, view.eye.rotation);
        CloseBatch(Shading::Blended, effect->Image());
    }
}

void ScenePainter::CloseBatch(Shading shading, const Bitmap* baseMap) {
    Batch* last = batches.empty() ? nullptr : &batches.back();
    if (last && last->shading == shading && last->baseMap == baseMap) {
        last->end = stream.Size();
    } else {
        batches.push_back({shading, baseMap, last ? last->end : castersEnd, stream.Size()});
    }
}

void ScenePainter::DrawBatches(const View& view, bool blended) {
    for (const Batch& batch : batches) {
        if ((batch.shading == Shading::Blended) != blended) continue;
        shaders.Use(batch.shading, view, shadows);
        BindTexture(batch.baseMap ? *batch.baseMap : white, true);
        DrawRun(batch.first, batch.end);
    }
}

void ScenePainter::DrawRun(std::size_t first, std::size_t end) {
    if (first == end) return;
    stream.Draw(first, end);
    ++stats.drawCalls;
    stats.triangles += static_cast<int>((end - first) / 3);
}

void ScenePainter::BindTexture(const Bitmap& bitmap, bool mipmaps) {
    const gl::Sampling sampling{.wrap = GL_REPEAT, .mipmaps = mipmaps};
    textures.try_emplace(&bitmap, bitmap, sampling).first->second.Bind(SurfaceShaders::kBaseMapUnit);
}

}  // namespace engine
