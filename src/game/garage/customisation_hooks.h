#pragma once

namespace dravelin {

// Lets a car's components and the race reach what the garage keeps of a car: the older shop's working copy, the
// car's spoiler manager and whether its siren is lit.
struct CustomisationHooks {
    static void Install();
};

}  // namespace dravelin
