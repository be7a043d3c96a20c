/*
 * Runs the start countdown on a label as a routine, begun by the gameplay handler's event.
 */
#include "game/hud/ui_count_down.h"

#include "game/common/create_audio_source.h"

namespace dravelin {

void ZD_UICountDown::OnEnable() {
    ZD_GamePlayHandler::OnCountDownStarted.Subscribe(this, &ZD_UICountDown::CountDownStarted);
}

void ZD_UICountDown::OnDisable() {
    ZD_GamePlayHandler::OnCountDownStarted.Unsubscribe(this);
}

void ZD_UICountDown::CountDownStarted() {
    // Ends a count still running, so two never write to the label together.
    StopAllRoutines();
    StartRoutine(Count());
}

Routine ZD_UICountDown::Count() {
    if (sound) ZD_CreateAudioSource::NewAudioSource(Object(), sound->Name(), 0, 0, 1, sound, false, true, true);
    if (!label) co_return;
    for (const std::string& step : steps) {
        label->text = step;
        label->Object().SetActive(!step.empty());
        co_await Seconds(kStepSeconds);
    }
    // With the default steps, "GO!" appears after 4 seconds and the label goes after 5.
    label->Object().SetActive(false);
}

}  // namespace dravelin
