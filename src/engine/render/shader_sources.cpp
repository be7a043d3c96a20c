/*
 * Holds the GLSL text of the stages, which fit together by the names of their varyings and
 * uniforms. kMeshVertex supplies the inputs of the lit, unlit, particle and depth fragments,
 * kScreenVertex those of copy and grading, and kSkyVertex those of the sky. kAtmosphere has no
 * main: it must come ahead of the lit, unlit, particle and sky fragments, which use its uniforms
 * and functions without declaring them. Where a fragment is built with SHADOWS its vertex stage
 * needs it too, since vShadow comes from there. Lit shading squares stored colours into light and
 * Tone takes the root at the end.
 */
#include "engine/render/shader_sources.h"

namespace dravelin::shader_sources {

// The world position is worked out once, so that lighting, haze and clip position agree on one
// point. vNormal leaves here at whatever length the matrix gives it, as interpolation would change
// its length anyway and the lit fragment normalises it per pixel. The shadow offset needs unit
// length at once, which makes uShadowBias a distance in world units. uTextureTransform scales by
// xy, then shifts by zw: with (2, 2, 0.5, 0) a u of 0.25 becomes 0.25 * 2 + 0.5 = 1.0. The lit
// fragment divides vShadow by its w and expects 0 to 1 on each axis inside the map.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uTextureTransform;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
#ifdef SHADOWS
uniform mat4 uShadowMatrix;
uniform float uShadowBias;
out vec4 vShadow;
#endif
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uTextureTransform.xy + uTextureTransform.zw;
    vColor = aColor;
#ifdef SHADOWS
    // Looked up a little off the surface, so that it does not shadow itself in speckles.
    vShadow = uShadowMatrix * vec4(world.xyz + normalize(vNormal) * uShadowBias, 1.0);
#endif
    gl_Position = uViewProjection * world;
}
)";

// Texture lookups are the dearest step of a software rasteriser, so programs without TEXTURED skip them.

// One triangle that covers the screen, at the far plane.
const char* const kScreenVertex = R"(
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
)";

// The sky dome's directions about the eye, drawn on the far plane. The point that a pixel sees on a flat triangle
// of the dome lies on that pixel's view ray, so its direction from the eye is exact.
const char* const kSkyVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
uniform vec3 uEye;
out vec3 vRay;
void main() {
    vRay = aPosition;
    gl_Position = (uViewProjection * vec4(uEye + aPosition, 1.0)).xyww;
}
)";

// Sky, reflections, tone and haze, shared by the fragment stages. Colours named linear are light; the others are as
// they show on screen.
const char* const kAtmosphere = R"(
uniform vec3 uEye;
uniform vec3 uSkyZenith;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyGround;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uFogColor;
uniform vec3 uFog;
uniform float uStudio;
uniform float uExposure;

vec3 SkyLinear(vec3 d) {
    vec3 above = mix(uSkyHorizon, uSkyZenith, sqrt(clamp(d.y, 0.0, 1.0)));
    vec3 below = mix(uSkyHorizon, uSkyGround, clamp(-d.y * 8.0, 0.0, 1.0));
    return d.y >= 0.0 ? above : below;
}

// A dark room with three strip lights along its length overhead and a faint band of wall light.
vec3 StudioLinear(vec3 d) {
    float strips = 0.0;
    if (d.y > 0.12) {
        vec2 ceiling = d.xz / d.y;
        float across = abs(fract(ceiling.x * 0.45 + 0.5) - 0.5);
        strips = smoothstep(0.05, 0.025, across) * smoothstep(4.0, 2.5, abs(ceiling.y));
    }
    float wall = smoothstep(0.3, 0.0, abs(d.y - 0.05)) * 0.035;
    return vec3(0.012 + wall) + vec3(strips * 5.0);
}

vec3 Environment(vec3 d) {
    if (uStudio > 0.5) return StudioLinear(d);
    return SkyLinear(d);
}

vec3 Tone(vec3 c) {
    c *= uExposure;
    c = c * (2.51 * c + 0.03) / (c * (2.43 * c + 0.59) + 0.14);
    return sqrt(clamp(c, 0.0, 1.0));
}

float FogAmount(float distance) {
    return clamp((distance - uFog.x) * uFog.y, 0.0, 1.0) * uFog.z;
}
)";

// Reflectance rises towards the silhouette with the fifth power of edge: at ndv 0.5, grazing is
// 0.25 * 0.25 * 0.5 = 0.03125. Highlight needs a power above 0 and runs from 0 at t = 0 to 1 at t
// = 1. Points outside the shadow map's square keep shadow at 1 and stay lit. For a row of lamps 2
// apart along x from 0, uLightRow.x is 2 / 4 = 0.5, and a point at x = 5.4 gets floor(0.5 + 2.7) =
// 3, the lamp at 6. A single light needs a zero uLightRow, which makes step 0.
const char* const kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uMainTexture;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec4 uSurface;
uniform vec4 uSpecColor;
uniform vec4 uFresnelColor;
uniform float uCutoff;
uniform vec2 uGroundY;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
#ifdef LIGHTS
uniform vec4 uLightPosition[LIGHTS];
uniform vec4 uLightColor[LIGHTS];
uniform vec4 uLightDirection[LIGHTS];
uniform vec4 uLightRow[LIGHTS];
#endif
#ifdef SHADOWS
in vec4 vShadow;
uniform highp sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
#endif
out vec4 oColor;

// Close to pow(n.h, power) at a fraction of its cost; HighlightScale makes sharp highlights bright, and stops their
// brightness growing where a flat polished panel facing a lamp would only show a white square.
float Highlight(vec3 n, vec3 h, float power) {
    float t = max(dot(n, h), 0.0);
    return t / (power - power * t + t);
}

float HighlightScale(float power) {
    return (min(power, 400.0) + 8.0) * 0.0397887;
}

void main() {
    vec4 base = uColor * vec4(vColor.rgb * vColor.rgb, vColor.a);
#ifdef TEXTURED
    vec4 texel = texture(uMainTexture, vUv);
    base *= vec4(texel.rgb * texel.rgb, texel.a);
#endif
#ifdef CUTOUT
    if (base.a < uCutoff) discard;
#endif
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 toEye = uEye - vWorld;
    float distance = length(toEye);
    vec3 v = toEye / max(distance, 1e-4);
    float ndv = max(dot(n, v), 0.0);
    float metallic = uSurface.x;
    float smoothness = uSurface.y;
    float occlusion = mix(1.0, clamp(0.4 + (vWorld.y - uGroundY.x) * 1.2, 0.4, 1.0), uSurface.z);

    float edge = 1.0 - ndv;
    float grazing = edge * edge;
    grazing *= grazing * edge;
    vec3 f0 = mix(uSpecColor.rgb, base.rgb, metallic);
    vec3 rim = mix(vec3(1.0), uFresnelColor.rgb, uFresnelColor.a);
    vec3 reflectance = f0 + (rim * max(smoothness, f0.g) - f0) * grazing;
    vec3 diffuse = base.rgb * (1.0 - metallic);
    diffuse = mix(diffuse, uFresnelColor.rgb, uFresnelColor.a * (1.0 - ndv) * (1.0 - ndv) * 0.6);
    float power = uSpecColor.w;

    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 color = diffuse * ambient * occlusion;

    float shadow = 1.0;
#ifdef SHADOWS
    vec3 s = vShadow.xyz / vShadow.w;
    if (s.x > 0.0 && s.x < 1.0 && s.y > 0.0 && s.y < 1.0 && s.z < 1.0) {
        vec2 o = uShadowTexel * 0.75;
        shadow = 0.25 * (texture(uShadowMap, vec3(s.xy + vec2(-o.x, -o.y), s.z)) +
                         texture(uShadowMap, vec3(s.xy + vec2(o.x, -o.y), s.z)) +
                         texture(uShadowMap, vec3(s.xy + vec2(-o.x, o.y), s.z)) +
                         texture(uShadowMap, vec3(s.xy + vec2(o.x, o.y), s.z)));
    }
#endif
    float highlight = HighlightScale(power) * uGroundY.y;
    float sunLight = max(dot(n, uSunDirection), 0.0) * shadow;
    vec3 h = normalize(uSunDirection + v);
    color += (diffuse + reflectance * (Highlight(n, h, power) * highlight)) * uSunColor * sunLight;

#ifdef LIGHTS
    // Each light's w terms come ready from the processor: the inverse square of its range, and its cone's edge as a
    // scale and offset of the cosine to the beam (0 and 1 for a point light), so the loop divides nowhere but in the
    // highlight. What the lights give is summed apart from the surface, which takes it once after the loop.
    // A point light that stands for a row has its step in the beam's place, and in uLightRow the step over its
    // square length and the number of steps: the row's nearest light is the one whose step is nearest.
    vec3 lampDiffuse = vec3(0.0);
    vec3 lampSpecular = vec3(0.0);
    for (int i = 0; i < LIGHTS; ++i) {
        vec3 l = uLightPosition[i].xyz - vWorld;
        float step = clamp(floor(0.5 - dot(l, uLightRow[i].xyz)), 0.0, uLightRow[i].w);
        l += uLightDirection[i].xyz * step;
        float d2 = dot(l, l);
        float falloff = clamp(1.0 - d2 * uLightPosition[i].w, 0.0, 1.0);
        l *= inversesqrt(max(d2, 1e-6));
        float cone = clamp(dot(-l, uLightDirection[i].xyz) * uLightColor[i].w + uLightDirection[i].w, 0.0, 1.0);
        float nl = max(dot(n, l), 0.0);
        vec3 received = uLightColor[i].rgb * (nl * falloff * falloff * cone * cone * (3.0 - 2.0 * cone));
        lampDiffuse += received;
        lampSpecular += received * Highlight(n, normalize(l + v), power);
    }
    color += diffuse * lampDiffuse + reflectance * lampSpecular * highlight;
#endif

    vec3 environment = mix(ambient, Environment(reflect(-v, n)), smoothness * smoothness);
    color += environment * reflectance * uSurface.w * occlusion;
    color += uEmission;

    vec3 shown = mix(Tone(color), uFogColor, FogAmount(distance));
    float alpha = base.a + (1.0 - base.a) * grazing * smoothness * uSurface.w;
    oColor = vec4(shown, alpha);
}
)";

// Treats uColor, vertex colour and texture as screen values, so it neither squares them nor calls
// Tone, and uExposure does not affect it. Emission is added before the haze and so fades with
// distance too, while alpha is left as it is. FogAmount reads uFog as the start, one over the
// length of the fade, and the greatest amount: with (50, 0.01, 0.8) a point 100 from the eye takes
// (100 - 50) * 0.01 * 0.8 = 0.4 of uFogColor, and from 150 on it stays at 0.8. The cutout test
// uses the whole product, so vertex alpha counts in it.
const char* const kUnlitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uMainTexture;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uCutoff;
out vec4 oColor;
void main() {
    vec4 c = uColor * vColor;
#ifdef TEXTURED
    c *= texture(uMainTexture, vUv);
#endif
#ifdef CUTOUT
    if (c.a < uCutoff) discard;
#endif
    vec3 shown = mix(c.rgb + uEmission, uFogColor, FogAmount(length(uEye - vWorld)));
    oColor = vec4(shown, c.a);
}
)";

// uSurface.x is 1 for additive particles, which fade into the haze instead of taking its colour.
const char* const kParticlesFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uMainTexture;
uniform vec4 uColor;
uniform vec4 uSurface;
out vec4 oColor;
void main() {
    vec4 c = uColor * vColor * texture(uMainTexture, vUv);
    float fog = FogAmount(length(uEye - vWorld));
    vec3 shown = uSurface.x > 0.5 ? c.rgb * (1.0 - fog) : mix(c.rgb, uFogColor, fog);
    oColor = vec4(shown, c.a);
}
)";

// The cloud texture holds the cover in red and a finer noise for its shading in green, so one lookup serves both.
const char* const kSkyFragment = R"(
in vec3 vRay;
uniform sampler2D uMainTexture;
uniform float uCloudCover;
uniform float uTime;
out vec4 oColor;
void main() {
    vec3 d = normalize(vRay);
    vec3 sky = SkyLinear(d);
    // The sun's disc and glow are its cosine to the 900th and 12th powers, by squaring: 900 = 512 + 256 + 128 + 4.
    float c1 = max(dot(d, uSunDirection), 0.0);
    float c4 = c1 * c1;
    c4 *= c4;
    float c8 = c4 * c4;
    float c128 = c8 * c8;
    c128 *= c128;
    c128 *= c128;
    c128 *= c128;
    float c256 = c128 * c128;
    float c512 = c256 * c256;
    sky += uSunColor * (c512 * c256 * c128 * c4 * 12.0 + c8 * c4 * 0.06);
    if (d.y > 0.0 && uCloudCover > 0.0) {
        vec2 at = d.xz / (d.y + 0.12) * 0.18 + vec2(uTime * 0.002, 0.0);
        vec2 density = texture(uMainTexture, at).rg;
        float cover = smoothstep(1.0 - uCloudCover - 0.2, 1.0 - uCloudCover + 0.25, density.r);
        cover *= smoothstep(0.0, 0.2, d.y);
        vec3 lit = mix(vec3(1.0, 0.98, 0.95), uSkyHorizon * 0.8, uCloudCover * 0.7);
        vec3 cloud = lit * (0.75 + 0.35 * density.g);
        sky = mix(sky, cloud, cover * 0.92);
    }
    vec3 shown = sqrt(clamp(sky, 0.0, 1.0));
    shown = mix(shown, uFogColor, uFog.z * (1.0 - smoothstep(0.0, 0.1, abs(d.y))) * 0.85);
    oColor = vec4(shown, 1.0);
}
)";

// Declares no colour output, as the shadow framebuffer has no colour attachment; the depth of the
// triangle itself is the result, so an empty main is enough without CUTOUT. With CUTOUT, discarded
// pixels leave holes in the shadow: a uColor.a of 0.8 times a texture alpha of 0.5 is 0.4, which a
// cutoff of 0.5 drops, while a product equal to the cutoff stays. That variant needs the texture,
// uColor, uCutoff and the vertex stage's uTextureTransform set before a draw. A discard can keep a
// card from settling depth before the shader runs, a cost that the plain variant spares solid
// parts.
const char* const kDepthFragment = R"(
in vec2 vUv;
uniform sampler2D uMainTexture;
uniform vec4 uColor;
uniform float uCutoff;
void main() {
#ifdef CUTOUT
    if ((uColor.a * texture(uMainTexture, vUv).a) < uCutoff) discard;
#endif
}
)";

// Goes with kScreenVertex, drawn as one triangle of vertices 0, 1 and 2: their corners (0, 0), (2,
// 0) and (0, 2) become clip positions (-1, -1), (3, -1) and (-1, 3), so vUv runs from 0 to 1 over
// the visible part. Alpha becomes 1 whatever the source holds. Grading gives this same result at a
// contribution of 0. Its half texel keeps each lookup inside one slice: with size 16 and red 1,
// slice 7 is read at 7 * 16 + 15.5 = 127.5, the middle of its last texel, and blue 0.5 mixes
// slices 7 and 8 evenly.
const char* const kCopyFragment = R"(
in vec2 vUv;
uniform sampler2D uSource;
out vec4 oColor;
void main() {
    oColor = vec4(texture(uSource, vUv).rgb, 1.0);
}
)";

// The table holds size x size slices of size x size side by side: red across a slice, green up, blue from slice to
// slice.
const char* const kGradingFragment = R"(
in vec2 vUv;
uniform sampler2D uSource;
uniform sampler2D uLut;
uniform float uContribution;
out vec4 oColor;
void main() {
    vec3 c = texture(uSource, vUv).rgb;
    float size = float(textureSize(uLut, 0).y);
    float blue = clamp(c.b, 0.0, 1.0) * (size - 1.0);
    float low = floor(blue);
    float high = min(low + 1.0, size - 1.0);
    vec2 inSlice = vec2(clamp(c.r, 0.0, 1.0) * (size - 1.0) + 0.5, clamp(c.g, 0.0, 1.0) * (size - 1.0) + 0.5);
    vec2 scale = vec2(1.0 / (size * size), 1.0 / size);
    vec3 a = texture(uLut, (vec2(low * size, 0.0) + inSlice) * scale).rgb;
    vec3 b = texture(uLut, (vec2(high * size, 0.0) + inSlice) * scale).rgb;
    oColor = vec4(mix(c, mix(a, b, blue - low), clamp(uContribution, 0.0, 1.0)), 1.0);
}
)";

}  // namespace dravelin::shader_sources
