#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/ui/text.h"
#include "game/race/gameplay_handler.h"

namespace dravelin {

// The countdown before the start: one step a second of game time on its label (an empty step hides it), then the
// label goes. Its sound, when it has one, plays from the start.
class ZD_UICountDown : public Component {
public:
    static constexpr float kStepSeconds = 1;

    Ref<Text> label;
    // The last step lands as the race starts.
    std::vector<std::string> steps = {"", "3", "2", "1", "GO!"};
    AudioClipPtr sound;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CountDownStarted();
    Routine Count();
};

}  // namespace dravelin
