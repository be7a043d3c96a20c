#pragma once

namespace dravelin {

// Lets the showroom dress the car it shows through the car's modification applier.
struct CustomisationHooks {
    static void Install();
};

}  // namespace dravelin
