#include "game/front/gold_currency_handler.h"

#include <cmath>

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/record/database.h"

namespace dravelin {

void GoldCurrencyHandler::OnCreate() {
    if (!currencyText) currencyText = Object().Get<Text>();
    Event<>& changed = curencyType == CurrencyType::gold ? Database::GoldChanged : Database::CashChanged;
    changed.Subscribe(this, &GoldCurrencyHandler::OnBalanceChanged);
}

void GoldCurrencyHandler::OnStart() {
    originalValue = targetValue = Balance();
    Write();
}

int GoldCurrencyHandler::Balance() const {
    const Database& record = Database::Instance();
    return curencyType == CurrencyType::gold ? record.Gold().Value() : record.Cash().Value();
}

void GoldCurrencyHandler::OnBalanceChanged() {
    originalValue = Balance();
    StartRoutine(Count());
}

void GoldCurrencyHandler::Write() {
    if (currencyText) currencyText->text = FormatAmount(targetValue);
}

// Each change starts a count of its own; all of them move the one shown number towards the latest balance.
Routine GoldCurrencyHandler::Count() {
    const double start = targetValue;
    if (countingAudioSource && !countingAudioSource->IsPlaying()) countingAudioSource->Play();
    while (targetValue != originalValue) {
        const bool rising = originalValue > targetValue;
        // Always towards the balance, even when another count has carried the number past this one's start.
        const double step = animationTime * double{Time::Delta()} * std::abs(originalValue - start);
        targetValue += rising ? step : -step;
        if ((rising && targetValue >= originalValue) || (!rising && targetValue <= originalValue)) {
            targetValue = originalValue;
            Write();
            co_return;
        }
        Write();
        co_await EndOfFrame();
    }
    co_await NextFrame();
}

}  // namespace dravelin
