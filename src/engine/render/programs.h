#pragma once

#include <cstdint>

namespace dravelin {

// The shader programs of the renderer, all compiled at start-up.
// The lit programs come in twenty-four variants, from LitVariant; the others once each.
enum class ProgramId {
    Lit,
    Unlit = 24,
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

inline constexpr int kMaxLights = 8;

// Spot and point lights reach a surface in sets of a fixed size: a software rasteriser runs a loop of a length known
// when the shader compiles several times faster than one whose length is a uniform. The places past a surface's own
// lights hold lights that give nothing, at the full price of a light, so the sizes follow the levels' lights a frame;
// all but six, since with the highway's lamps in rows no race surface takes more than four, and the programs of a set
// of six held some 4 MB.
inline constexpr int kLightSetSizes[] = {2, 4, kMaxLights};
inline constexpr int kLightSetCount = 3;

// 0 for no lights, else 1 + the index of the smallest set that holds that many.
constexpr int LightSetOf(int lights) {
    if (lights <= 0) return 0;
    for (int i = 0; i < kLightSetCount; ++i) {
        if (lights <= kLightSetSizes[i]) return i + 1;
    }
    return kLightSetCount;
}

constexpr int LightSetSize(int set) {
    return set <= 0 ? 0 : kLightSetSizes[set - 1];
}

// Shadows of the sun, and the loop over spot and point lights, cost much on a software rasteriser: only what
// receives them gets them.
constexpr ProgramId LitVariant(SurfaceKind kind, bool shadows, int lights) {
    return static_cast<ProgramId>(static_cast<int>(kind) + (shadows ? 3 : 0) + LightSetOf(lights) * 6);
}

constexpr int LightSetOfProgram(ProgramId id) {
    return static_cast<int>(id) / 6;
}

// Six lit variants (three kinds of surface, with and without shadows) for no lights and for each set.
static_assert(static_cast<int>(ProgramId::Unlit) == 6 * (kLightSetCount + 1));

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
    LightPosition,
    LightColor,
    LightDirection,
    LightRow,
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

// Whether the program draws the sun's shadows: their lit variants and the programs that draw the shadow map.
constexpr bool IsShadowProgram(ProgramId id) {
    return (IsLit(id) && static_cast<int>(id) % 6 >= 3) || id == ProgramId::Depth || id == ProgramId::DepthCutout;
}

// Each program holds over a megabyte of a software rasteriser's memory, so those that most games never use wait:
// the shadow programs until shadows are first wanted, and the cutout ones until something cut out is drawn.
constexpr bool IsCompiledWhenWanted(ProgramId id) {
    const bool litCutout = IsLit(id) && static_cast<int>(id) % 3 == static_cast<int>(SurfaceKind::Cutout);
    return IsShadowProgram(id) || litCutout || id == ProgramId::UnlitCutout;
}

// A lit program looping over more lights than the quality level lets a surface have is drawn only after a change of
// level: it waits too, as such a program and the driver's code for it would sit unused in memory.
bool WaitsForItsLevel(ProgramId id);

// Each throws std::runtime_error when one fails, with the driver's log. CompilePrograms compiles all but those
// compiled when wanted or waiting for their level; CompileShadowPrograms adds the shadow programs at once, and
// GetProgram any other one.
void CompilePrograms();
void CompileShadowPrograms();
bool ShadowProgramsReady();
void DeletePrograms();
const Program& GetProgram(ProgramId id);

// Texture units.
inline constexpr int kMainTextureUnit = 0;
inline constexpr int kShadowMapUnit = 1;
inline constexpr int kLutUnit = 2;

}  // namespace dravelin
