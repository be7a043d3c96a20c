/*
 * Shows the record's gold or cash as a number that counts towards the real balance.
 * `originalValue` is the balance to reach and `targetValue` is the number on show. A change event
 * sets the first and starts Count, which moves the second frame by frame. The test buttons write
 * to the record and touch neither value themselves.
 */
#include "game/front/gold_currency_handler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/record/database.h"

namespace dravelin {
namespace {

constexpr int kTestCashUp = 100000, kTestGoldUp = 5000;
constexpr int kTestCashDown = 100, kTestGoldDown = 5;
constexpr float kTestRate = 0.7f;

// Down by `amount`, or to nothing when less is left.
int Lowered(int balance, int amount) {
    // With an amount of 100, 250 becomes 150 and 60 becomes 0; a balance already below zero, such
    // as -20, stays as it is.
    return balance > amount ? balance - amount : std::min(balance, 0);
}

}  // namespace

void GoldCurrencyHandler::OnCreate() {
    if (!currencyText) currencyText = Object().Get<Text>();
    // Only the event of the shown currency is followed, so a change of the other starts no count.
    Event<>& changed = curencyType == CurrencyType::gold ? Database::GoldChanged : Database::CashChanged;
    changed.Subscribe(this, &GoldCurrencyHandler::OnBalanceChanged);
}

void GoldCurrencyHandler::OnStart() {
    // Both values start equal, so the first number appears at once, without counting up.
    originalValue = targetValue = Balance();
    Write();
}

int GoldCurrencyHandler::Balance() const {
    const Database& record = Database::Instance();
    return curencyType == CurrencyType::gold ? record.Gold().Value() : record.Cash().Value();
}

void GoldCurrencyHandler::TestIncrease() {
    Database& record = Database::Instance();
    record.AddCash(kTestCashUp);
    record.AddGold(kTestGoldUp);
}

void GoldCurrencyHandler::TestDecrease() {
    Database& record = Database::Instance();
    record.SetCash(Lowered(record.Cash(), kTestCashDown));
    record.SetGold(Lowered(record.Gold(), kTestGoldDown));
}

void GoldCurrencyHandler::TestAbs() const {
    Log::Error("{}", std::abs(-kTestRate));
}

void GoldCurrencyHandler::OnBalanceChanged() {
    // Counts already running read this member each frame, so they turn to the new balance too.
    originalValue = Balance();
    StartRoutine(Count());
}

void GoldCurrencyHandler::Write() {
    if (currencyText) currencyText->text = FormatAmount(targetValue);
}

// Each change starts a count of its own; all of them move the one shown number towards the latest balance.
Routine GoldCurrencyHandler::Count() {
    // Fixed for the whole count, so that the step does not shrink as the number gets closer. From
    // 0 to 1000 with an `animationTime` of 2 and frames of 0.1 s, each step is 200 and the count
    // takes five frames; a larger `animationTime` counts faster.
    const double start = targetValue;
    if (countingAudioSource && !countingAudioSource->IsPlaying()) countingAudioSource->Play();
    while (targetValue != originalValue) {
        const bool rising = originalValue > targetValue;
        // Always towards the balance, even when another count has carried the number past this one's start.
        const double step = animationTime * double{Time::Delta()} * std::abs(originalValue - start);
        targetValue += rising ? step : -step;
        // A step that reaches or passes the balance is cut to it: at 950 of 1000, a step of 200
        // shows 1000, not 1150. Without this the number could swing around the balance and the
        // loop's test for equality might not be met.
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
