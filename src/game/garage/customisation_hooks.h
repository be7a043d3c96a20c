#pragma once

namespace dravelin {

// Lets a car's components reach the older shop's working copy and the car's spoiler manager, which stand above them.
struct CustomisationHooks {
    static void Install();
};

}  // namespace dravelin
