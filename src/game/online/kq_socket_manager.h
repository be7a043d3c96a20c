#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace dravelin {

class GameEvent;

// Keeps the game-server connection for the whole run: answers the server's token, keeps the two connection flags,
// renews the presence and uploads the record now and then. The first one made stays; later ones remove themselves.
class KQSocketManager : public Component {
public:
    static constexpr const char* kMainMenuScene = "DaduvazIdezOvov";
    static constexpr double kMenuPresenceSeconds = 5;
    static constexpr int kMenuPresenceLifetime = 10;
    static constexpr double kPresenceSeconds = 10;
    static constexpr int kPresenceLifetime = 30;
    static constexpr double kUploadSeconds = 5 * 60;
    static constexpr double kNotReadySeconds = 4;

    // Raised when the connection becomes usable.
    std::shared_ptr<GameEvent> onConnectedToSocketServer;

    // A load reply has succeeded on the current connection.
    static inline bool alreadyConnected = false;
    // The last token was verified and has not expired since.
    static inline bool verified = false;
    // Whether the player is in a room of the realtime service; unset, never.
    static inline std::function<bool()> inRealtimeRoom;

    DateTime expireTimer;
    DateTime setUserExpireTimer;

    static Ref<KQSocketManager> Instance();
    // A connection component exists.
    static bool Connected();
    static void Test();

    // The server's greeting: ignored once the record has loaded on this connection.
    static void Login(const std::string& jwt);
    // Answers a token: its payload, with "success" added, signed again. False until the answer is accepted.
    static bool Verify(const std::string& jwt);

    // A reply said that the token has run out: ask for another.
    static void TokenExpired();
    static void ConnectionDropped();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnUpdate() override;
    void KeepAlive(DateTime now);
    void RenewPresence(int lifetime, bool menu);
    void Raise() const;

    static inline Ref<KQSocketManager> instance_;
};

}  // namespace dravelin
