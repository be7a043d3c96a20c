/*
 * Decides whether an online action may go ahead and shows a panel when it may not. The button
 * check compares versions first and the network second, so an outdated application sees the update
 * panel even when offline. The availability query asks the server instead, and its reply updates
 * the shared flag before it resolves the promise.
 */
#include "game/account/network_connection_status.h"

#include <charconv>
#include <string>

#include "engine/host/application.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "game/account/online_requests.h"

namespace dravelin {

int NetworkConnectionStatus::VersionNumber(std::string_view version) {
    std::string digits;
    for (const char character : version) {
        if (character != '.') digits.push_back(character);
    }
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole text must be consumed: "1.4b" leaves the "b" over and gives 0, as does a number
    // too large for int.
    return error == std::errc() && end == digits.data() + digits.size() ? number : 0;
}

void NetworkConnectionStatus::CheckConnectionByButton(Button& button) {
    if (VersionNumber(Application::Version()) < universalVersion) {
        if (notUpToDatePanel) notUpToDatePanel->SetActive(true);
        return;
    }
    if (OnlineRequests::NetworkOn()) {
        button.onClick.Invoke();
        return;
    }
    OpenClose(true);
}

Promise<NetworkStat> NetworkConnectionStatus::CheckIsNetworkAvailable() {
    const Ref<NetworkConnectionStatus> gate = Instance();
    const auto waiting = [gate](bool shown) {
        if (gate && gate->waitingPanel) gate->waitingPanel->SetActive(shown);
    };
    waiting(true);
    Promise<NetworkStat> stat;
    const bool sent =
        OnlineRequests::checkConnectivity && OnlineRequests::checkConnectivity([stat, waiting](const Json& reply) {
            wwwAvailable = OnlineRequests::Status(reply) == OnlineRequests::kSuccess;
            waiting(false);
            stat.Resolve(NetworkStat(IsAuthencticated, wwwAvailable));
        });
    // A rejected request never calls the handler, so the waiting panel has to be hidden here.
    if (!sent) waiting(false);
    return stat;
}

void NetworkConnectionStatus::OpenClose(bool open) {
    if (noInternetConPanel) noInternetConPanel->SetActive(open);
}

}  // namespace dravelin
