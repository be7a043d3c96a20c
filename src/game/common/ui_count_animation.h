#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"

namespace dravelin {

// A number label that counts up from 0 to the number it showed, with a ticking sound. Real time.
class ZD_UICountAnimation : public Component {
public:
    // Units a second.
    static constexpr float kSpeed = 3000;

    Ref<Text> text;
    std::string originalText;
    float originalValue = 0;
    float targetValue = 0;  // What it shows.
    bool actNow = false;
    bool endedAnimation = false;
    Ref<AudioSource> countingAudioSource;

    // Also by the message "GetNumber": takes the label's number as the goal, and shows 0.
    void GetNumber();
    void Count();

protected:
    void OnCreate() override;
    void OnMessage(std::string_view name) override;

private:
    void OnUpdate() override;
    void Finish();
};

// A number as labels show it: spaces around it, a sign before or after, a decimal point, thousands separators.
float ReadShownNumber(std::string_view text);

}  // namespace dravelin
