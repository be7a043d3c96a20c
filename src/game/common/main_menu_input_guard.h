#pragma once

#include <array>
#include <string_view>

#include "engine/scene/scenes.h"

namespace dravelin {

// Keeps the widgets answering pointers while the main menu and the races follow one another. It lives through those
// loads, goes with any other scene, and comes back with the next main menu or race.
class MainMenuInputGuard : public Component {
public:
    static constexpr std::array<std::string_view, 3> GameplaySceneNames{"HighwaySunny", "HighwayNight", "HighwayRainy"};
    static constexpr std::string_view kMainMenuSceneName = "DaduvazIdezOvov";
    static constexpr const char* kObjectName = "MainMenuInputGuard";

    // The hook that runs after the first scene has loaded.
    static void Install();
    // The main menu or a race: the name contains one of their names, in any case.
    static bool Guards(std::string_view sceneName);

protected:
    void OnStart() override;

private:
    static void OnSceneLoaded(Scene& scene, LoadMode mode);
    static void EnsureGuard();
    static void EnsureInputModule();

    void RefreshInput();
    Routine InputRefresh();

    static inline Ref<MainMenuInputGuard> guard_;
};

}  // namespace dravelin
