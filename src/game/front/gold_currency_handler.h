#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"

namespace dravelin {

enum class CurrencyType { cash = 0, gold = 1 };

// A balance label that follows the record and counts its shown number towards each new balance.
class GoldCurrencyHandler : public Component {
public:
    CurrencyType curencyType = CurrencyType::cash;
    Ref<Text> currencyText;
    // Doubles: a float cannot step by a few units through a balance of billions, nor hold it exactly.
    double originalValue = 0;  // The balance to show.
    double targetValue = 0;    // The number shown.
    Ref<AudioSource> countingAudioSource;
    float animationTime = 0.7f;  // The share of the difference covered a second.

    // A developer's steps of both balances, to watch the labels count: up by 100000 cash and 5000 gold, or down by
    // 100 cash and 5 gold, never below nothing.
    void TestIncrease();
    void TestDecrease();
    void TestAbs() const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    int Balance() const;
    void OnBalanceChanged();
    void Write();
    Routine Count();
};

}  // namespace dravelin
