#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/rect.h"
#include "game/controls/ui_property.h"
#include "game/record/database.h"

namespace dravelin {

class Canvas;
class Slider;

// The driving controls' layout: applied from the record when a scene with the controls starts, and edited by the
// player, who drags a control, sizes and fades it with two sliders, undoes steps, resets and saves. One per scene.
class UIPropertiesSystem : public Component {
public:
    static constexpr std::string_view uiPropertyKey = "Profile0";
    static constexpr std::string_view kModePreference = "currentMode";
    static constexpr std::string_view kOfflineMode = "offlineGameplay";
    // Steps beyond the selections that the history keeps.
    static constexpr int kHistorySteps = 4;
    static constexpr float kSameSquaredDistance = 1e-10f;

    static Ref<UIPropertiesSystem> Instance() { return instance_; }

    bool isChanging = false;
    std::map<std::string, Ref<UIProperty>> uireference;
    std::vector<UIPropertyBackInfo> uiBackInfo;
    UIPropertyBackInfo newInfo;
    Ref<SceneObject> uiPropertyPanel;
    std::string currentName, currentPosition, currentScale, currentIsActive;
    bool isShow = false;
    ControlLayouts uiDB;
    ControlLayouts uiDefaultDB;
    // Objects shown while the editor is open, each with the state it had before.
    std::vector<std::pair<Ref<SceneObject>, bool>> uiAllActiveButtons;
    Ref<RectTransform> canvas;
    Rect screenRect;
    Ref<Slider> transparentSlider, scaleSlider;
    bool changeSlider = true;
    bool saveProperty = true;
    Ref<Canvas> trafficCanvas;
    int tempOrder = 0;
    std::string oldKey;
    float tempScaleVal = 100;

    bool IsOpen() const { return open_; }
    void StartUIPropertySystem();
    void StopUIPropertySystem();
    void Save();
    void Reset();
    void BackProperty();

    void SetCurrentUI(UIProperty& current);
    void ClearCurrentUI();
    // The selected control, or none.
    Ref<UIProperty> Current() const { return current_; }
    const std::string& CurrentKey() const;
    void SetCurrentUIPosition(Vec3 position);
    void SetCurrentUIColorTransparent(float alpha);
    void SetCurrentUIScale(float percent);
    void LoadCurrentUIScaleTransparent();
    void SaveProperty(UIBackType type, bool isFirstData);

    void Load();
    void LoadPrefabUI(const std::string& key);
    void ResumeGame();
    void RainOnOff() {}

    // The working entry of a key in the profile, or none.
    UIPropertyInfo* WorkingEntry(const std::string& key);
    static const UIPropertyInfo* Entry(const ControlLayouts& layouts, const std::string& key);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    bool OfflineMode() const;
    void ApplyEntry(UIProperty& property, const UIPropertyInfo& entry, bool testOnScreen);
    void RestoreStored(UIProperty& property);
    void ReadLayouts();
    void RefreshInformation();

    static inline Ref<UIPropertiesSystem> instance_;
    Ref<UIProperty> current_;
    bool open_ = false;
};

}  // namespace dravelin
