/*
 * Install and each later scene load lead to OnSceneLoaded, which makes, refreshes or destroys the
 * one guard object held in the static guard_. A new guard starts its refresh in OnStart and a kept
 * one through EnsureGuard, so a guarded load leads to InputRefresh either way.
 */
#include "game/common/main_menu_input_guard.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/ui_system.h"

namespace dravelin {
namespace {

constexpr double kSecondRefreshSeconds = 1;

// Only its address matters, as the key of the subscription. Being static, it outlives every guard,
// so loads are still heard while no guard exists.
Tracked& Listening() {
    static Tracked owner;
    return owner;
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    const auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    return std::search(text.begin(), text.end(), part.begin(), part.end(), same) != text.end();
}

}  // namespace

void MainMenuInputGuard::Install() {
    // Dropping the earlier subscription first keeps a repeated Install from handling each load
    // twice.
    Scenes::Loaded.Unsubscribe(&Listening());
    Scenes::Loaded.Subscribe(&Listening(), &OnSceneLoaded);
    // The active scene's own load came before the subscription, so it is handled by hand.
    OnSceneLoaded(Scenes::Active(), LoadMode::Single);
}

bool MainMenuInputGuard::Guards(std::string_view sceneName) {
    if (ContainsIgnoringCase(sceneName, kMainMenuSceneName)) return true;
    return std::ranges::any_of(GameplaySceneNames,
                               [&](std::string_view name) { return ContainsIgnoringCase(sceneName, name); });
}

void MainMenuInputGuard::OnSceneLoaded(Scene& scene, LoadMode) {
    if (Guards(scene.Name())) {
        EnsureGuard();
    } else if (guard_) {
        guard_->Object().Destroy();
        // Cleared at once because destruction waits for the end of the frame; a guarded load
        // before then makes a new guard.
        guard_ = nullptr;
    }
}

void MainMenuInputGuard::EnsureGuard() {
    if (guard_) {
        guard_->RefreshInput();
        return;
    }
    SceneObject& object = SceneObject::Create(kObjectName);
    object.SurviveSceneLoads();
    guard_ = &object.Add<MainMenuInputGuard>();
}

void MainMenuInputGuard::OnStart() {
    RefreshInput();
}

void MainMenuInputGuard::RefreshInput() {
    StartRoutine(InputRefresh());
}

Routine MainMenuInputGuard::InputRefresh() {
    co_await NextFrame();
    EnsureInputModule();
    co_await RealSeconds(kSecondRefreshSeconds);
    EnsureInputModule();
}

// The widgets' event system is a service of the engine rather than an object of a scene, so there is no module to
// pick or to make: it only has to be running.
void MainMenuInputGuard::EnsureInputModule() {
    UiSystem::Install();
}

}  // namespace dravelin
