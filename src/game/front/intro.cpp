/*
 * Drives the first scene from the opening clip to the main menu. OnCreate starts the clip, or
 * skips it when the static AlreadyWatched is set. Both routes end in Bitti, which marks the intro
 * as seen, raises IntroFinished and starts the background load that feeds the bar. IntroTransition
 * shares none of this state: it counts down and loads the same scene directly.
 */
#include "game/front/intro.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/front/analytics_check.h"

namespace dravelin {

float Intro::LoadingBarValue(float progress) {
    // Half of kPreparedProgress gives 0.5; the clamp holds the bar at 1 while the progress climbs
    // past that mark.
    return std::clamp(progress / SceneLoad::kPreparedProgress, 0.0f, 1.0f);
}

void Intro::OnCreate() {
    Granted();
}

void Intro::OnStart() {
    CheckAnalyticsDependencies([self = Ref<Intro>(this)](AnalyticsService& service) {
        // The answer may come after the scene has gone, so the callback holds a Ref and tests it.
        if (self) self->app = &service;
    });
}

void Intro::Granted() {
    if (AlreadyWatched) {
        Bitti();
        return;
    }
    PlayStreamingClip(std::string(kClipName), false);
}

void Intro::PlayStreamingClip(const std::string& videoFile, bool looping) {
    Log::Info("Souce Url");
    Log::Info("assets / {}", videoFile);
    if (!videoPlayer) {
        // Without a player there is nothing to wait for.
        Bitti();
        return;
    }
    videoPlayer->loop = looping;
    StartRoutine(PlayVideo());
}

void Intro::Play() {
    PlayStreamingClip(std::string(kClipName), false);
}

void Intro::URL() {
    Log::Info("assets / {}", kClipName);
    if (!videoPlayer) return;
    videoPlayer->loop = false;
    StartRoutine(PlayVideo());
}

// A clip that is missing or damaged counts as prepared and, once played, as finished, so it ends the intro too.
Routine Intro::PlayVideo() {
    videoPlayer->Prepare();
    while (!videoPlayer->IsPrepared()) co_await NextFrame();
    // Reached only once prepared; the loop below takes a player that is not playing as the end of
    // the clip.
    videoPlayer->Play();
    if (image) image->texture = videoPlayer->GetTexture();
    while (true) {
        if (!videoPlayer->IsPlaying()) {
            Bitti();
            co_return;
        }
        // Counts only while the clip plays; clearing the flag makes the cover go once.
        if (isBlackImage) {
            time += Time::Delta();
            if (time > imageCloseTime) {
                isBlackImage = false;
                time = 0;
                if (blackImage) blackImage->SetActive(false);
            }
        }
        co_await NextFrame();
    }
}

void Intro::Bitti() {
    Log::Info("bitti");
    AlreadyWatched = true;
    IntroFinished.Raise();
    if (fakeLoadingScreen) fakeLoadingScreen->SetActive(true);
    StartRoutine(LoadingScreen());
}

Routine Intro::LoadingScreen() {
    const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground(kMainMenuScene);
    // Without a load to follow, the bar stays where it is.
    if (!load) co_return;
    while (!load->isDone) {
        if (loadingScreenSlider) loadingScreenSlider->SetValue(LoadingBarValue(load->progress));
        co_await NextFrame();
    }
}

void IntroTransition::OnUpdate() {
    IntroTimer -= Time::Delta();
    if (IntroTimer <= 0) {
        Scenes::Load(Intro::kMainMenuScene);
        // The timer stays below zero, so a component left enabled would ask for the scene again
        // next frame.
        SetEnabled(false);
    }
}

}  // namespace dravelin
