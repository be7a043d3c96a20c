#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/host/window.h"
#include "engine/scene/component.h"

namespace dravelin {

// The three graphics levels of the game (0 low, 1 medium, 2 high) turned into engine settings: a quality preset, a
// share of the native resolution and the filtering of the road. The scene instance also puts back the far clip and the
// volumes whenever the options change.
class ZD_QualitySettingsApplier : public Component {
public:
    static constexpr std::string_view NativeResolutionWidthKey = "NativeResolutionWidth";
    static constexpr std::string_view NativeResolutionHeightKey = "NativeResolutionHeight";
    static constexpr int kLowMemoryMegabytes = 2048;
    static constexpr std::array<std::string_view, 7> RoadTextureNames{
        "Road", "Road_N", "Highway_WetRoad_S", "Asphalt", "Pavement", "tex_town_road_01", "tex_town_road_01_night"};
    static inline int lastAppliedRoadAniso = -1;

    // The showroom's menu soundtrack follows the music volume; installed by the showroom while it is present.
    static inline std::function<void(float volume)> setMenuSoundtrackVolume;

    static Ref<ZD_QualitySettingsApplier> Instance();

    static bool IsLowMemoryDevice();
    static int GetDefaultQualityLevel();
    static float GetDefaultResolutionScale();
    static float GetResolutionScale(int level);
    static int GetEngineQualityLevel(int level);
    static int GetRoadAnisotropy(int level);

    static void ApplyQualityProfile(int level, bool save);
    static void ApplySavedSettings();
    static void ApplySavedQuality();
    static void ApplySavedAnisotropicFiltering();
    static void ApplyRoadTextureAniso(int aniso);
    static void ApplySavedResolution();
    // The largest size this screen was ever seen at; it only grows.
    static PixelSize GetNativeResolution();
    // `scale` of the native size, rounded half to even, at least a pixel.
    static PixelSize TargetResolution(float scale, PixelSize native);

    // Saved graphics, far clip, listener volume and menu music volume.
    void Check();

    // Gives the record its device defaults and puts the saved settings onto each new scene.
    static void InstallHooks();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { Check(); }
};

}  // namespace dravelin
