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
}
)";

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

SurfaceShaders::SurfaceShaders(bool softShadows) {
    const std::string quality = softShadows ? "#define SOFT_SHADOWS\n" : "";
    for (const char* features : kFeatures) {
        const gl::Program& program =
            programs.emplace_back(kVertexShader, kFragmentShader, quality + features);
        program.Use();
        program.Set("baseMap", kBaseMapUnit);
        program.Set("shadowMap", kShadowUnit);
    }
}

void SurfaceShaders::Use(Shading shading, const View& view, const ShadowMap& shadows) const {
    const Daylight& light = view.daylight;
    const gl::Program& program = programs[static_cast<std::size_t>(shading)];
    program.Use();
    program.Set("viewProjection", view.viewProjection);
    program.Set("shadowMatrix", shadows.ViewProjection());
    program.Set("shadowLift", 0.4f * shadows.TexelSize());
    program.Set("towardsSun", Normalized(light.towardsSun));
    program.Set("sun", light.sun);
    program.Set("sunShare", light.sun / glm::max(light.sun + light.fromAbove, 0.001f));
    program.Set("fromAbove", light.fromAbove);
    program.Set("fromBelow", light.fromBelow);
    program.Set("behindEye", Flattened(view.eye.rotation * -kForward));
    program.Set("fill", light.fill);
    program.Set("haze", light.haze);
    program.Set("hazeRamp", Vec2{1, -light.hazeStart} / std::max(light.hazeEnd - light.hazeStart, 1.0f));
    program.Set("seconds", view.seconds);
}

}  // namespace engine
