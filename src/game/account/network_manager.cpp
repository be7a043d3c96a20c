/*
 * Counts updates without a network and toggles the popup from that count. The count goes on after
 * each showing, which brings a closed popup back.
 */
#include "game/account/network_manager.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/account/online_requests.h"

namespace dravelin {

bool NetworkManager::internetConnection() const {
    return OnlineRequests::NetworkOn();
}

void NetworkManager::PrintState() const {
    Log::Error("Internet connection : {}", internetConnection() ? "True" : "False");
}

void NetworkManager::OnCreate() {
    Object().SurviveSceneLoads();
}

void NetworkManager::OnUpdate() {
    if (!internetConnection()) {
        if (counter_ >= kFramesBeforePopup) {
            if (noConnectionPopup) noConnectionPopup->SetActive(true);
            counter_ = 0;
        }
        // Also runs right after the reset, so the count restarts at 1: the popup shows on the 12th
        // frame offline, then after every 11 more.
        ++counter_;
    } else if (noConnectionPopup && noConnectionPopup->IsActive()) {
        noConnectionPopup->SetActive(false);
        counter_ = 0;
    }
}

}  // namespace dravelin
