/*
 * Each component adds itself to one shared list when it is made, and Running clears the references
 * that have gone empty before it picks out the components that run now.
 */
#include "net/realtime/scene/realtime_callbacks.h"

#include <algorithm>

namespace dravelin {
namespace {

std::vector<Ref<RealtimeCallbacks>>& Registered() {
    static std::vector<Ref<RealtimeCallbacks>> registered;
    return registered;
}

}  // namespace

RealtimeCallbacks::RealtimeCallbacks() {
    Registered().emplace_back(this);
}

std::vector<Ref<RealtimeCallbacks>> RealtimeCallbacks::Running() {
    std::vector<Ref<RealtimeCallbacks>>& registered = Registered();
    std::erase_if(registered, [](const Ref<RealtimeCallbacks>& callbacks) { return !callbacks; });
    // A list of its own, so components made while the caller goes through it do not disturb the
    // loop.
    std::vector<Ref<RealtimeCallbacks>> running;
    for (const Ref<RealtimeCallbacks>& callbacks : registered)
        if (callbacks->IsRunning()) running.push_back(callbacks);
    return running;
}

}  // namespace dravelin
