#pragma once

#include "engine/scene/scene_object.h"

namespace dravelin {

// The pause panel: it opens on pause, stops the clock and the sound of a single-player race, and carries the buttons
// to resume, restart, leave, the options, the sound settings and the next camera view.
class ZD_UIOptionsHandler : public Component {
public:
    Ref<SceneObject> pausedMenu;
    Ref<SceneObject> pausedButtons;
    Ref<SceneObject> optionsMenu;
    Ref<SceneObject> restartButton;
    Ref<SceneObject> soundMenu;

    void ResumeGame();
    void RestartGame();
    void MainMenu();
    void OptionsMenu(bool state);
    void SoundMenu(bool state);
    void ChangeCamera();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Paused();
    void Resumed();
};

}  // namespace dravelin
