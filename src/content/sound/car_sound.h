#pragma once

#include <array>
#include <functional>

#include "content/sound/engine_sound.h"
#include "engine/core/ref.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace dravelin {

class AudioSource;

// What a car's sound follows, read once a frame.
struct CarSoundInputs {
    float rpm = 0;
    float load = 0;  // 0 coasting to 1 full throttle.
    float speedKmh = 0;
    float skid = 0;     // 0..1, the hardest sliding tyre.
    float nitrous = 0;  // 0..1, burning.
    bool engineRunning = true;
};

// The sound of a driven car: its engine loops, wind, tyres and nitrous, each on a looping source of its own under the
// child "Car Sound", set every frame from what `follow` reports. Without `follow` the car is silent. A car that meets
// something is heard to: a knock for a brush, a crash for a real hit, louder the faster the two closed.
class CarSound : public Component, public ContactListener {
public:
    std::function<CarSoundInputs()> follow;
    float volume = 1;  // 0..1, over all of it.
    // As for an AudioSource: 0 for the player's own car, heard the same everywhere; 1 for a car heard from its place.
    float spatialBlend = 0;
    float minDistance = 4;
    float maxDistance = 150;
    // m/s at which two bodies close: below the first nothing is heard, from the second on the crash is at its loudest.
    static constexpr float kKnockFrom = 1, kCrashFull = 8;

    // The sources, for tests and for a car that wants to mute a part: the engine's in the order of kEngineLoops.
    const std::array<Ref<AudioSource>, kEngineLoops.size()>& EngineSources() const { return engine_; }
    Ref<AudioSource> WindSource() const { return wind_; }
    Ref<AudioSource> SkidSource() const { return skid_; }
    Ref<AudioSource> NitrousSource() const { return nitrous_; }
    Ref<AudioSource> CrashSource() const { return crash_; }

protected:
    void OnStart() override;

private:
    void OnUpdate() override;
    void OnContactEnter(const Contact& contact) override;
    Ref<AudioSource> AddLoop(SceneObject& holder, std::string_view clip);

    std::array<Ref<AudioSource>, kEngineLoops.size()> engine_;
    Ref<AudioSource> wind_, skid_, nitrous_, crash_;
    // Eased towards the inputs, so that a sudden step is not heard as a click.
    float load_ = 0, engineLevel_ = 0, skidLevel_ = 0, nitrousLevel_ = 0;
};

}  // namespace dravelin
