#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "game/race/gameplay_handler.h"

namespace dravelin {

// The countdown before the start: one step a second of game time on its label, then the label goes.
class ZD_UICountDown : public Component {
public:
    static constexpr float kStepSeconds = 1;

    Ref<Text> label;
    std::vector<std::string> steps = {"3", "2", "1", "GO!"};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CountDownStarted();
    Routine Count();
};

}  // namespace dravelin
