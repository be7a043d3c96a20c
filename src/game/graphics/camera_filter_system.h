#pragma once

#include <memory>
#include <string_view>

#include "engine/render/material.h"
#include "game/common/singleton_behaviour.h"

namespace dravelin {

class CameraColorGrading;

// The colour grading of the camera: a look-up-table material applied to the picture outside the showroom and the
// highway scenes, at every level but the engine's lowest.
class CameraFilterSystem : public SingletonBehaviour<CameraFilterSystem> {
public:
    static constexpr std::string_view Contribution = "_Contribution";
    static constexpr std::string_view Lut = "_LUT";
    static constexpr float HighwayGameplayContributionLimit = 0;
    static constexpr float kTextureCheckSeconds = 1;

    std::shared_ptr<Material> colorGradingMaterial;
    float contributionValue = 1;
    Ref<CameraColorGrading> cameraColorGrading;

    void ApplyContribution();
    void QualityControl();
    void CheckTexture();

    static bool IsHighwayGameplayScene(std::string_view scene);
    static bool IsColorGradingBypassedScene(std::string_view scene);

protected:
    void OnStart() override;
    void OnDestroy() override;
};

// The camera's image pass: the picture goes to the window through the grading material, or unchanged.
class CameraColorGrading : public Component {
private:
    void OnLateUpdate() override;
    void OnDisable() override;
};

}  // namespace dravelin
