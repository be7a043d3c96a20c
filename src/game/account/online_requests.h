#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/json.h"
#include "engine/host/reachability.h"

namespace dravelin {

// The game-server requests that the account needs, installed by the server connection at start-up. Each sends its
// event and calls the reply handler when the answer arrives; it gives false, sending nothing, when there is no
// connection to send on (the request is rejected). Unset, a request is rejected.
struct OnlineRequests {
    static constexpr int kSuccess = 1;

    using Reply = std::function<void(const Json& reply)>;

    static inline std::function<bool(Reply)> getServerTime;                                   // "GET_SERVER_TIME"
    static inline std::function<bool(Reply)> checkConnectivity;                               // "CHECK_CONNECTION"
    static inline std::function<bool(const std::string& newUsername, Reply)> changeUsername;  // "CHANGE_USERNAME"
    // Uploads the record.
    static inline std::function<void()> saveUserData;
    // "NEW_TOKEN", without payload.
    static inline std::function<void()> newToken;
    // The connection has had a successful load reply.
    static inline std::function<bool()> alreadyConnected;
    // The realtime-multiplayer service's name for the local player.
    static inline std::function<void(const std::string& nickname)> setRealtimeNickname;
    // Raised by the synchronisation when the server copy of the record has arrived, or could not be had.
    static inline Event<> userDataReceived;
    static inline Event<> userDataReceiveFailed;
    // Whether the device can reach the network; unset, the engine's report of a route to the game's server.
    static inline std::function<bool()> networkOn;

    static bool NetworkOn() { return networkOn ? networkOn() : Reachability::InternetReachable(); }
    // The reply's status and code; 0 when missing or not a number.
    static int Status(const Json& reply) { return Number(reply, "status"); }
    static int Code(const Json& reply) { return Number(reply, "code"); }

private:
    static int Number(const Json& reply, std::string_view name) {
        const Json* value = reply.IsObject() ? reply.Find(name) : nullptr;
        return value && value->IsNumber() ? static_cast<int>(value->AsNumber()) : 0;
    }
};

}  // namespace dravelin
