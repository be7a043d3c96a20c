#pragma once

#include <string>
#include <vector>

namespace dravelin {

// What one quality level costs and gives.
struct QualityPreset {
    std::string name;
    int samples = 0;          // Multisampling of the 3D picture; 0 is none.
    int shadowMapPixels = 0;  // Sun shadows, the side of their square map; 0 is none.
    float shadowDistanceMetres = 0;
    float lodBias = 1;          // Distances at which meshes turn coarse are stretched by this.
    int pixelLights = 0;        // Spot and point lights a frame, nearest first.
    float particleDensity = 1;  // Share of the particles emitted.
};

// Five levels, lowest to highest. The picture changes with the next frame drawn.
class Quality {
public:
    enum class Anisotropic { Disabled, PerTexture, ForceEnable };

    static constexpr int kLevelCount = 5;
    static constexpr int kForcedAnisoLevel = 8;

    static const std::vector<QualityPreset>& Presets();
    static std::vector<std::string> Names();

    static int Level();
    // Clamped to the levels. Without the expensive changes the multisampling stays as it was.
    static void SetLevel(int level, bool applyExpensiveChanges = true);
    static const QualityPreset& Current();
    // The multisampling that draws, which only an expensive change moves.
    static int Samples();

    // The player's own switches over the level: off takes the feature away at every level, on gives it even to the
    // levels that lack it. Unset, the level decides.
    static void SetAntiAliasing(bool on);
    static void SetShadows(bool on);

    static Anisotropic AnisotropicFiltering();
    static void SetAnisotropicFiltering(Anisotropic mode);
};

}  // namespace dravelin
