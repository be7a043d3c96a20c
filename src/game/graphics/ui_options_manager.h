#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace dravelin {

// The options panel: control type, graphics level, effect switches, draw distance and volumes. Every setting but the
// graphics level is a plain preference; each change raises OnOptionsChanged, which the graphics, the colour grading
// and the music follow.
class ZD_UIOptionsManager : public Component {
public:
    static constexpr std::string_view kControllerTypeKey = "ControllerType";
    static constexpr std::string_view kAntiAliasingKey = "AntiAliasing";
    static constexpr std::string_view kShadowsKey = "Shadows";
    static constexpr std::string_view kLensFlareKey = "LensFlare";
    static constexpr std::string_view kBloomKey = "Bloom";
    static constexpr std::string_view kMotionBlurKey = "MotionBlur";
    static constexpr std::string_view kAOKey = "AO";
    static constexpr std::string_view kRTReflectionsKey = "RTReflections";
    static constexpr std::string_view kSSRKey = "SSR";
    static constexpr std::string_view kDrawDistanceKey = "DrawDistance";
    static constexpr std::string_view kMasterVolumeKey = "MasterVolume";
    static constexpr std::string_view kMusicVolumeKey = "MusicVolume";
    static constexpr int kDefaultDrawDistance = 300;
    static constexpr float kDefaultMasterVolume = 1;
    static constexpr float kDefaultMusicVolume = 0.35f;

    static inline Event<> OnOptionsChanged;

    Ref<Toggle> touch, tilt, joystick;
    Ref<Toggle> low, med, high;
    Ref<Toggle> antiAliasing, shadows;
    Ref<Slider> drawDistance, masterVolume, musicVolume;
    bool applyingQuality = false;

    static Ref<ZD_UIOptionsManager> Instance();
    static int SavedQualityLevel();

    void SetControllerType(Toggle& toggle);
    void SetQuality(Toggle& toggle);
    void SetAntiAliasing(Toggle& toggle) { StoreSwitch(kAntiAliasingKey, toggle); }
    void SetShadows(Toggle& toggle) { StoreSwitch(kShadowsKey, toggle); }
    void SetLensFlare(Toggle& toggle) { StoreSwitch(kLensFlareKey, toggle); }
    void SetBloom(Toggle& toggle) { StoreSwitch(kBloomKey, toggle); }
    void SetMotionBlur(Toggle& toggle) { StoreSwitch(kMotionBlurKey, toggle); }
    void SetAO(Toggle& toggle) { StoreSwitch(kAOKey, toggle); }
    void SetRTReflections(Toggle& toggle) { StoreSwitch(kRTReflectionsKey, toggle); }
    void SetSSR(Toggle& toggle) { StoreSwitch(kSSRKey, toggle); }
    void SetDrawDistance(Slider& slider);
    void SetMasterVolume(Slider& slider);
    void SetMusicVolume(Slider& slider);
    void QuitGame();
    // The panel's refresh button: tells the followers to put the stored settings back.
    void UpdateOptions() { OnOptionsChanged.Raise(); }

    // Reads a stored switch: on only for 1, or when absent and the default is on.
    static bool StoredSwitch(std::string_view key, bool fallback);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void StoreSwitch(std::string_view key, Toggle& toggle);
    void ShowControllerType(int type);
    void ShowQuality(int level);
};

}  // namespace dravelin
