#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/scenes.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "engine/video/video_player.h"
#include "services/analytics/analytics_service.h"

namespace dravelin {

// The first scene's intro: the makers' clip once per run, then the loading bar over the load of the main menu.
// Entering the scene again in the same run (after an online race) goes straight to the loading bar.
class Intro : public Component {
public:
    static constexpr std::string_view kClipName = "intro_tavrin_1_4";
    static constexpr std::string_view kMainMenuScene = "DaduvazIdezOvov";

    Ref<SceneObject> fakeLoadingScreen;
    Ref<Slider> loadingScreenSlider;
    Ref<RawImage> image;
    Ref<SceneObject> blackImage;
    Ref<VideoPlayer> videoPlayer;
    float WaitAfterFinished = 3;
    Event<> IntroFinished;
    // The analytics service after a successful dependency check; nothing reads it.
    AnalyticsService* app = nullptr;
    float imageCloseTime = 1;  // Seconds of playback before the black cover goes.
    float time = 0;
    bool isBlackImage = true;

    // The intro finished once in this run.
    static inline bool AlreadyWatched = false;

    // The bar's value for a load's progress: full once the scene is prepared.
    static float LoadingBarValue(float progress);

    void Granted();
    void PlayStreamingClip(const std::string& videoFile, bool looping);
    void Play();
    void URL();
    // The intro finished.
    void Bitti();

protected:
    void OnCreate() override;
    // Starts the analytics dependency check and does not wait for it.
    void OnStart() override;

private:
    Routine PlayVideo();
    Routine LoadingScreen();
};

// A plainer intro: waits, then loads the main menu at once, without a loading bar.
class IntroTransition : public Component {
public:
    float IntroTimer = 3;  // Seconds of game time.

private:
    void OnUpdate() override;
};

}  // namespace dravelin
