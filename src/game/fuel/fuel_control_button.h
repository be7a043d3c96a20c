#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace dravelin {

// Stands in front of a start button: the race starts only when the current car has fuel, else the refill panel opens.
class FuelControlButton : public Component {
public:
    Ref<Button> nextButton;

    void FuelControl();
    // The gate itself: true when the race may start (also without a fuel service); otherwise the refill panel opens.
    static bool Passes();
};

}  // namespace dravelin
