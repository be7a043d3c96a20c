#pragma once

#include <cstdint>

namespace dravelin {

// The shader programs of the renderer, all compiled at start-up.
// The lit programs come in twelve variants, from LitVariant; the others once each.
enum class ProgramId {
    Lit,
    Unlit = 12,
    UnlitTextured,
    UnlitCutout,
    Particles,
    Sky,
    Depth,
    DepthCutout,
    Copy,
    Grading,
    Count,
};

// Cutout surfaces are always textured, since the texture's alpha is what they cut.
enum class SurfaceKind { Plain, Textured, Cutout };

// Shadows of the sun, and the loop over spot and point lights, cost much on a software rasteriser: only what
// receives them gets them.
constexpr ProgramId LitVariant(SurfaceKind kind, bool shadows, bool lights) {
    return static_cast<ProgramId>(static_cast<int>(kind) + (shadows ? 3 : 0) + (lights ? 6 : 0));
}

constexpr bool IsLit(ProgramId id) {
    return id < ProgramId::Unlit;
}

// Every uniform that any program has; a program that lacks one ignores it.
enum class Uniform {
    Model,
    NormalMatrix,
    ViewProjection,
    InverseViewProjection,
    ShadowMatrix,
    TextureTransform,
    Eye,
    Color,
    Emission,
    Surface,
    SpecColor,
    FresnelColor,
    Cutoff,
    GroundY,
    MainTexture,
    ShadowMap,
    ShadowTexel,
    ShadowBias,
    SkyZenith,
    SkyHorizon,
    SkyGround,
    CloudCover,
    SunDirection,
    SunColor,
    AmbientSky,
    AmbientGround,
    FogColor,
    Fog,
    Studio,
    Exposure,
    Time,
    LightCount,
    LightPosition,
    LightColor,
    LightDirection,
    Source,
    Lut,
    Contribution,
    Count,
};

struct Program {
    std::uint32_t handle = 0;
    int uniforms[static_cast<int>(Uniform::Count)] = {};

    int operator[](Uniform uniform) const { return uniforms[static_cast<int>(uniform)]; }
};

// Throws std::runtime_error when one fails, with the driver's log.
void CompilePrograms();
void DeletePrograms();
const Program& GetProgram(ProgramId id);

// Texture units.
inline constexpr int kMainTextureUnit = 0;
inline constexpr int kShadowMapUnit = 1;
inline constexpr int kLutUnit = 2;

inline constexpr int kMaxLights = 8;

}  // namespace dravelin
