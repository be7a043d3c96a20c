#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/light.h"
#include "game/race/player_handler.h"

namespace dravelin {

// The bomb of the bomb mode, on a child of the car: once armed it blinks and beeps, once a second at full health and
// five times a second when it is about to blow.
class ZD_Bomb : public Component {
public:
    static constexpr float kFastestBeeps = 5;  // a second, at no health
    static constexpr float kBeepRange = 4;     // beeps a second taken off at full health
    static constexpr float kLightOn = 0.1f;
    static constexpr float kLightEase = 50;  // share of the way per second
    static constexpr float kLitShare = 0.5f;
    static constexpr float kBeepVolume = 0.25f;

    Ref<ZD_PlayerHandler> handler;
    Ref<Light> bombLight;
    float signalTimer = 0;
    Ref<AudioSource> bombTimerAudioSource;

protected:
    void OnStart() override;

private:
    void OnPhysicsStep() override;
};

}  // namespace dravelin
