/*
 * Compiles one pair of shader sources into nine programs, and readies the right one for a draw.
 * The constructor puts five plain variants first, in the order of Shading, then four dithered
 * ones, and Use relies on that order to compute an index. Use makes the program current and fills
 * in its light, haze, shadow and camera values, with SetSight adding those that only dithering
 * needs. The vertex shader works out light and haze depth, and the fragment shader applies shadow,
 * texture and haze.
 */
#include "engine/render/passes/SurfaceShaders.h"

#include <array>
#include <string>

#include "engine/render/passes/ShadowMap.h"

namespace engine {
namespace {

/// In the order of Shading.
constexpr std::array kFeatures{
    "#define SHADOWED\n",
    "",
    "#define SHADOWED\n#define TEXTURED\n",
    "#define WATER\n",
    "#define TEXTURED\n#define BLENDED\n",
};

constexpr float kSightMargin =
    1.0f;  ///< Metres around the subject's capsule that are kept clear on the screen.

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;

uniform mat4 viewProjection, shadowMatrix;
uniform vec3 towardsSun, sun, fromAbove, fromBelow, behindEye, fill;
uniform vec2 hazeRamp;
uniform float shadowLift, seconds;

out vec4 shade;  // The colour in the sun, and the depth of haze.
#ifdef SHADOWED
out vec4 shadow;  // The place in the shadow map, and how squarely the sun falls.
#endif
#ifdef TEXTURED
out vec3 map;  // The place in the base map, and opacity.
#endif
#ifdef WATER
out vec4 ripples;  // Two places in the base map, which drift across each other.
#endif
#ifdef DITHERED
out float fading;
#endif

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);

    float lengthSquared = dot(normal, normal);
    vec3 n = normal * inversesqrt(max(lengthSquared, 1e-12));
    // Rising quickly past the edge of the shade keeps round things bright and walls distinct.
    float facing = max(dot(n, towardsSun), 0.0);
    facing *= 1.5 - 0.5 * facing;
    vec3 light = mix(fromBelow, fromAbove, n.y * 0.5 + 0.5) + sun * facing +
                 fill * (max(dot(n, behindEye), 0.0) * (1.0 - 0.8 * facing));
    shade = vec4(color.rgb * (lengthSquared > 0.0 ? light : vec3(1.0)), gl_Position.w * hazeRamp.x + hazeRamp.y);

#ifdef SHADOWED
    shadow = vec4((shadowMatrix * vec4(position + n * shadowLift, 1.0)).xyz * 0.5 + 0.5, facing);
#endif
#ifdef TEXTURED
    map = vec3(uv, color.a);
#endif
#ifdef WATER
    vec2 place = vec2(position.x, position.z + position.y) / 14.0;
    ripples = vec4(place + seconds * vec2(0.02, 0.03), place.yx * 0.61 - seconds * vec2(0.01, 0.02)) + uv.xyxy;
#endif
#ifdef DITHERED
    fading = color.a;
#endif
}
)";

// Dithering compares fading with sixteen thresholds in a 4 by 4 cell: at 0.5, patterns 0 to 7 are
// discarded, the last because 7.5 / 16 is below 0.5, so half the pixels go. At 1 they all do.
// Shadows weaken towards the rim of the map, from full at about 0.43 from its middle to none at
// 0.5, so that its edge does not show as a line.
constexpr const char* kFragmentShader = R"(
uniform vec3 haze, sunShare;
uniform sampler2D baseMap;
uniform highp sampler2DShadow shadowMap;

in vec4 shade;
#ifdef SHADOWED
in vec4 shadow;
#endif
#ifdef TEXTURED
in vec3 map;
#endif
#ifdef WATER
in vec4 ripples;
#endif
#ifdef DITHERED
uniform vec2 sightFrom, sightTo;  // The subject's axis on the screen, in pixels.
uniform float sightRadius;        // Pixels.
uniform float sightDepth;         // Metres from the eye: nearer than this hides the subject.
uniform float nearFade;           // Metres from the eye within which the surface fades.
in float fading;
const float kPattern[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0,
                                     3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);
#endif
out vec4 pixel;

float Sunlit(vec3 place) {
#ifdef SOFT_SHADOWS
    vec3 reach = vec3(vec2(0.9, 0.4) / float(textureSize(shadowMap, 0).x), 0.0);
    vec3 across = vec3(-reach.y, reach.x, 0.0);
    return 0.25 * (texture(shadowMap, place + reach) + texture(shadowMap, place - reach) +
                   texture(shadowMap, place + across) + texture(shadowMap, place - across));
#else
    return texture(shadowMap, place);
#endif
}

void main() {
#ifdef DITHERED
    float depth = 1.0 / gl_FragCoord.w;
    vec2 along = sightTo - sightFrom;
    vec2 here = gl_FragCoord.xy - sightFrom;
    float off = length(here - along * clamp(dot(here, along) / max(dot(along, along), 1e-6), 0.0, 1.0));
    float inSight = depth < sightDepth ? 1.0 - smoothstep(0.75 * sightRadius, sightRadius, off) : 0.0;
    float inNear = 1.0 - smoothstep(max(0.6 * nearFade, nearFade - 1.6), nearFade, depth);
    ivec2 cell = ivec2(gl_FragCoord.xy) & 3;
    if (fading * max(inSight, inNear) > (kPattern[cell.y * 4 + cell.x] + 0.5) / 16.0) discard;
#endif
    vec4 color = vec4(shade.rgb, 1.0);
#ifdef SHADOWED
    vec2 fromMiddle = shadow.xy - 0.5;
    float withinMap = clamp(4.0 - 16.0 * dot(fromMiddle, fromMiddle), 0.0, 1.0);
    color.rgb *= 1.0 - sunShare * ((1.0 - Sunlit(shadow.xyz)) * withinMap * shadow.w);
#endif
#ifdef TEXTURED
    color *= texture(baseMap, map.xy);
#endif
#ifdef BLENDED
    color.a *= map.z;
#else
    color.a = 1.0;
#endif
#ifdef WATER
    float crest = texture(baseMap, ripples.xy).r * 0.65 + texture(baseMap, ripples.zw).r * 0.35;
    color.rgb += (crest - 0.52) * 0.45 + max(crest - 0.76, 0.0) * 3.0;
#endif
    pixel = vec4(mix(color.rgb, haze, clamp(shade.a, 0.0, 1.0)), color.a);
}
)";

}  // namespace

// Projects the subject's capsule into pixels, the unit in which the fragment shader measures its
// distance from the axis. The program must already be in use.
void SurfaceShaders::SetSight(const gl::Program& program, const View& view, float nearReach) {
    program.Set("nearFade", nearReach);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const Vec2 size{static_cast<float>(viewport[2]), static_cast<float>(viewport[3])};
    std::array<Vec2, 2> ends{};
    float radius = 0;
    if (view.subject) {
        for (int end = 0; end < 2; ++end) {
            const Vec4 clip = view.viewProjection * Vec4{(*view.subject)[end], 1};
            // The division is only meaningful in front of the eye; a w near or below zero would
            // throw the point far off or mirror it.
            if (clip.w > view.nearClip) ends[end] = (Vec2{clip} / clip.w * 0.5f + 0.5f) * size;
            // A pixel covers w * pixelSize metres at depth w. With a radius of 0.5, a pixelSize of
            // 0.001 and a w of 10, that is 1.5 / 0.01, or 150 pixels. The end that looks larger
            // decides, and nearClip keeps the divisor above zero.
            radius = std::max(radius, (view.subjectRadius + kSightMargin) /
                                          (std::max(clip.w, view.nearClip) * view.pixelSize));
        }
    }
    program.Set("sightFrom", ends[0]);
    program.Set("sightTo", ends[1]);
    program.Set("sightRadius", radius);
    program.Set("sightDepth", DrawList::SubjectDepth(view));
}

SurfaceShaders::SurfaceShaders(bool softShadows) {
    const std::string quality = softShadows ? "#define SOFT_SHADOWS\n" : "";
    // Blended surfaces do not fade: there are only those without, then those with.
    for (const std::string dithering : {"", "#define DITHERED\n"}) {
        // Leaving out the last entry in the second round keeps the dithered indices a plain offset
        // of five from the others. Blended must therefore stay last in kFeatures. The test
        // compares pointers, which works because both come from the same array.
        for (const char* features : kFeatures) {
            if (!dithering.empty() && features == kFeatures.back()) continue;
            const gl::Program& program =
                programs.emplace_back(kVertexShader, kFragmentShader, quality + features + dithering);
            // Uniforms stay with their program, so the texture units are set once here and Use
            // need not repeat them.
            program.Use();
            program.Set("baseMap", kBaseMapUnit);
            program.Set("shadowMap", kShadowUnit);
        }
    }
}

void SurfaceShaders::Use(Shading shading, float nearReach, const View& view, const ShadowMap& shadows) const {
    const bool dithered = nearReach > 0;
    const Daylight& light = view.daylight;
    const std::size_t index = static_cast<std::size_t>(shading);
    // Shading 2 takes program 2 when plain and 5 + 2 = 7 when dithered. Blended has no dithered
    // twin, so it keeps its own index whatever its reach.
    const gl::Program& program =
        programs[dithered && shading != Shading::Blended ? kFeatures.size() + index : index];
    program.Use();
    if (dithered) SetSight(program, view, nearReach);
    program.Set("viewProjection", view.viewProjection);
    program.Set("shadowMatrix", shadows.ViewProjection());
    // The vertex shader moves the looked-up place this far along the normal, less than half a
    // texel, so that a surface is less apt to shade itself.
    program.Set("shadowLift", 0.4f * shadows.TexelSize());
    program.Set("towardsSun", Normalized(light.towardsSun));
    program.Set("sun", light.sun);
    // The part of the light that a full shadow takes away, per channel. A sun of 0.6 with 0.2 from
    // above gives 0.75, so shade leaves a quarter of the colour. The floor avoids dividing by zero
    // when both are dark.
    program.Set("sunShare", light.sun / glm::max(light.sun + light.fromAbove, 0.001f));
    program.Set("fromAbove", light.fromAbove);
    program.Set("fromBelow", light.fromBelow);
    program.Set("behindEye", Flattened(view.eye.rotation * -kForward));
    program.Set("fill", light.fill);
    program.Set("haze", light.haze);
    // Solves the ramp for depth * x + y. From a start of 100 to an end of 300 it is (1, -100) /
    // 200, which makes a depth of 200 half haze. A span under one metre counts as one, so equal
    // ends do not divide by zero.
    program.Set("hazeRamp", Vec2{1, -light.hazeStart} / std::max(light.hazeEnd - light.hazeStart, 1.0f));
    program.Set("seconds", view.seconds);
}

}  // namespace engine
