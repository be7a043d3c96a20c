#pragma once

namespace dravelin {

// What the ads give the race: the interstitial between races and the rewarded video of the results.
struct AdHooks {
    // Lets the race ask the ad service through its one road of requests; without a service the race goes on at once.
    static void Install();
};

}  // namespace dravelin
