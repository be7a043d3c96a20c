/*
 * Decides when the camera picture is colour graded and passes the grading material to the camera.
 * CameraFilterSystem sets the material's strength and switches the CameraColorGrading component on
 * or off at start and whenever options change. That component, while enabled, puts the material on
 * its own camera at each late update, or null for a plain picture.
 */
#include "game/graphics/camera_filter_system.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/scene/scenes.h"
#include "game/graphics/ui_graphics_button.h"
#include "game/graphics/ui_options_manager.h"

namespace dravelin {

namespace {

constexpr std::string_view kMainMenuScene = "DaduvazIdezOvov";
constexpr std::array<std::string_view, 3> kHighwayScenes{"HighwaySunny", "HighwayNight", "HighwayRainy"};

std::string_view ActiveSceneName() {
    return Scenes::Active().Name();
}

}  // namespace

bool CameraFilterSystem::IsHighwayGameplayScene(std::string_view scene) {
    return std::ranges::find(kHighwayScenes, scene) != kHighwayScenes.end();
}

bool CameraFilterSystem::IsColorGradingBypassedScene(std::string_view scene) {
    return scene == kMainMenuScene || IsHighwayGameplayScene(scene);
}

void CameraFilterSystem::OnStart() {
    ApplyContribution();
    QualityControl();
    ZD_UIOptionsManager::OnOptionsChanged.Subscribe(this, &CameraFilterSystem::QualityControl);
    ZD_UIGraphicsButton::OnOptionsChangedInGame.Subscribe(this, &CameraFilterSystem::QualityControl);
}

void CameraFilterSystem::OnDestroy() {
    // Both subscriptions end here so that a later options change does not call a destroyed object.
    ZD_UIOptionsManager::OnOptionsChanged.Unsubscribe(this);
    ZD_UIGraphicsButton::OnOptionsChangedInGame.Unsubscribe(this);
    SingletonBehaviour::OnDestroy();
}

void CameraFilterSystem::ApplyContribution() {
    if (!colorGradingMaterial) return;
    // With the default contribution of 1, a highway scene gets min(1, 0) = 0 and other scenes get
    // 1.
    const float value = IsHighwayGameplayScene(ActiveSceneName())
                            ? std::min(contributionValue, HighwayGameplayContributionLimit)
                            : contributionValue;
    colorGradingMaterial->SetFloat(Contribution, value);
}

void CameraFilterSystem::QualityControl() {
    ApplyContribution();
    if (!cameraColorGrading) return;
    if (IsColorGradingBypassedScene(ActiveSceneName())) {
        cameraColorGrading->SetEnabled(false);
        return;
    }
    // Level 0 is the lowest quality and goes without grading.
    cameraColorGrading->SetEnabled(Quality::Level() != 0);
    // Drops a check still waiting, so several option changes in a row leave one check, timed from
    // the last of them.
    CancelCalls("CheckTexture");
    CallLater("CheckTexture", kTextureCheckSeconds, Bind(this, &CameraFilterSystem::CheckTexture));
}

void CameraFilterSystem::CheckTexture() {
    if (!cameraColorGrading) return;
    // Grading without its look-up table is switched off; the delay leaves the texture one second
    // to be set.
    if (!colorGradingMaterial || !colorGradingMaterial->GetTexture(Lut)) cameraColorGrading->SetEnabled(false);
}

void CameraColorGrading::OnLateUpdate() {
    const Ref<Camera> camera = Object().Get<Camera>();
    if (!camera) return;
    const Ref<CameraFilterSystem> filter = CameraFilterSystem::Instance();
    // Tested again at each late update, so a missing filter or material gives a plain picture even
    // while this component is enabled.
    const bool plain =
        CameraFilterSystem::IsColorGradingBypassedScene(ActiveSceneName()) || !filter || !filter->colorGradingMaterial;
    camera->imageMaterial = plain ? nullptr : filter->colorGradingMaterial;
}

void CameraColorGrading::OnDisable() {
    // The camera would otherwise keep the last material, with no late update of this component to
    // clear it.
    if (const Ref<Camera> camera = Object().Get<Camera>()) camera->imageMaterial = nullptr;
}

}  // namespace dravelin
