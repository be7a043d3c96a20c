#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace dravelin {

class ZD_UIHorn;

// The race's side of the on-screen controls: they show only while the run goes on, in the control type the player
// chose, and the keyboard flashes the beams and changes the view whichever type that is. A spawned car's cockpit
// needles are set going here.
class RaceControls : public Component {
public:
    static constexpr std::string_view kFlashKey = "h";
    static constexpr std::string_view kCameraKey = "c";

    Ref<ZD_UIHorn> flash;

    // The stored control type, as the simulation's mobile controller.
    static void ApplyStoredControllerType();
    // The next view of the race camera, while the run goes on.
    static void ChangeView();

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    static void CheckAll();
};

}  // namespace dravelin
