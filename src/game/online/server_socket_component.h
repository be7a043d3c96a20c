#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace dravelin {

namespace socket_io {
class Client;
struct ClientOptions;
}  // namespace socket_io

// Holds the connection to the game server: made when enabled, closed when destroyed, polled at the network point of
// every frame.
class ServerSocketComponent : public Component {
public:
    static constexpr const char* kDefaultAddress = "ws://127.0.0.1:1111/socket.io/";
    // The address that new components take, from the settings.
    static inline std::string configuredAddress = kDefaultAddress;
    // Protected preference: an address that the developer console stored, which a developer build's new components
    // take instead, until it is cleared there.
    static constexpr std::string_view kStoredAddressPref = "socketServerUrl";

    ServerSocketComponent();
    ~ServerSocketComponent() override;

    std::string address = configuredAddress;
    std::string logAttribute = "[ServerSocket] ";
    std::unique_ptr<socket_io::Client> Manager;
    // The server has greeted this connection, so requests may go.
    bool socketOpen = false;

    void OnConnectButton();
    void OnCloseButton();
    void OnTest();
    void EmitTest();
    socket_io::Client* GetSocketManager() const { return Manager.get(); }

    // Host, port and path of a "ws://host:port/path" address; the defaults for what it lacks.
    static socket_io::ClientOptions ParseAddress(const std::string& address);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::string lastError_;
};

}  // namespace dravelin
