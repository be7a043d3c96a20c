/*
 * Waits for the network, then hands over to the sign-in service. Without a network the entry
 * method schedules itself again and returns, so it keeps polling until a route exists. With one,
 * it either announces a sign-in that already happened or asks the service to start one.
 */
#include "game/account/login.h"

#include "engine/core/log.h"
#include "game/account/network_connection_status.h"
#include "game/account/online_requests.h"
#include "game/account/servis_kontrol.h"

namespace dravelin {

void Login::Loginn() {
    try {
        if (!OnlineRequests::NetworkOn()) {
            Log::Error("No internet connection, will try again within 0.3 seconds");
            CallLater("Loginn", kRetrySeconds, Bind(this, &Login::Loginn));
            return;
        }
        Log::Error("I got Internet connection");
        const Ref<ServisKontrol> service = ServisKontrol::Instance();
        if (!service) throw std::runtime_error("there is no sign-in service");
        // The flag is static and outlives a scene, so a later run raises the event for new
        // listeners without authenticating again.
        if (NetworkConnectionStatus::IsAuthencticated) {
            Log::Error("<color=green>IS AUTHENTICATED TRUE, LOGIN PROCESS STARTED</color>");
            service->SignIn.Raise();
        } else {
            service->Login();
        }
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace dravelin
