#pragma once

#include <cstdint>

namespace dravelin {

// The shader programs of the renderer, all compiled at start-up.
enum class ProgramId {
    Lit,
    LitCutout,
    LitShadowed,
    LitShadowedCutout,
    Unlit,
    UnlitCutout,
    Particles,
    Sky,
    Depth,
    DepthCutout,
    Copy,
    Grading,
    Count,
};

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
