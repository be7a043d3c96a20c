#include "game/hud/ui_count_down.h"

namespace dravelin {

void ZD_UICountDown::OnEnable() {
    ZD_GamePlayHandler::OnCountDownStarted.Subscribe(this, &ZD_UICountDown::CountDownStarted);
}

void ZD_UICountDown::OnDisable() {
    ZD_GamePlayHandler::OnCountDownStarted.Unsubscribe(this);
}

void ZD_UICountDown::CountDownStarted() {
    StopAllRoutines();
    StartRoutine(Count());
}

Routine ZD_UICountDown::Count() {
    if (!label) co_return;
    label->Object().SetActive(true);
    for (const std::string& step : steps) {
        label->text = step;
        co_await Seconds(kStepSeconds);
    }
    label->Object().SetActive(false);
}

}  // namespace dravelin
