/*
 * Holds the Socket.IO client for the connection to the game server. Enabling the component or
 * asking to connect closes the old client, builds a new one from the address, attaches the
 * handlers and only then connects. The network phase of the frame loop polls whichever client is
 * current. Closing, destruction and a reported disconnect clear socketOpen and tell API that the
 * connection is lost.
 */
#include "game/online/server_socket_component.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/host/application.h"
#include "engine/host/reachability.h"
#include "engine/scene/frame_loop.h"
#include "game/online/api.h"
#include "game/record/tavrin_prefs.h"
#include "net/socket_io/client.h"

namespace dravelin {

// Both are defined where client.h has made socket_io::Client a complete type, as deleting the
// client held by Manager requires.
ServerSocketComponent::ServerSocketComponent() = default;
ServerSocketComponent::~ServerSocketComponent() = default;

socket_io::ClientOptions ServerSocketComponent::ParseAddress(const std::string& text) {
    socket_io::ClientOptions options;
    std::string_view rest = text;
    // The client asks for its own protocol revision; a query typed with the address is not part of the path.
    rest = rest.substr(0, rest.find('?'));
    if (const auto scheme = rest.find("://"); scheme != std::string_view::npos) rest.remove_prefix(scheme + 3);
    const auto slash = rest.find('/');
    std::string_view authority = rest.substr(0, slash);
    if (slash != std::string_view::npos) options.path = std::string(rest.substr(slash));
    if (const auto colon = authority.rfind(':'); colon != std::string_view::npos) {
        if (const auto port = ParseInteger(authority.substr(colon + 1))) options.port = static_cast<int>(*port);
        authority = authority.substr(0, colon);
    }
    if (!authority.empty()) options.host = std::string(authority);
    return options;
}

void ServerSocketComponent::OnCreate() {
    if (Application::IsDeveloperBuild()) {
        const std::string stored = TavrinPrefs::GetString(kStoredAddressPref);
        if (!stored.empty()) {
            address = stored;
            Log::Info("{}The address stored in the developer console is used", logAttribute);
        }
    }
    FrameLoop::At(Phase::Network).Subscribe(this, [this] {
        // Manager is null until the first connect that has an address, and again after
        // destruction.
        if (Manager) Manager->Poll();
    });
}

void ServerSocketComponent::OnEnable() {
    OnConnectButton();
}

void ServerSocketComponent::OnConnectButton() {
    if (address.empty()) {
        Log::Info("{}There is no game server to connect to", logAttribute);
        return;
    }
    Log::Info("{}Connecting...", logAttribute);
    Log::Info("Connecting to: {}", address);
    if (Manager) Manager->Close();
    socketOpen = false;
    const socket_io::ClientOptions options = ParseAddress(address);
    // The network counts as reachable while there is a route to this server.
    Reachability::SetServerHost(options.host);
    // The closed client is destroyed here, so the handlers below are attached anew to each client.
    Manager = std::make_unique<socket_io::Client>(options);
    Manager->Connected.Subscribe(this, [this] {
        socketOpen = true;
        lastError_.clear();
        Log::Info("{}Connected!", logAttribute);
    });
    Manager->Disconnected.Subscribe(this, [this] {
        socketOpen = false;
        Log::Info("{}Disconnected!", logAttribute);
        API::ConnectionLost();
    });
    // A server out of reach fails every attempt alike: said once, until something changes.
    Manager->Failed.Subscribe(this, [this](std::string_view error) {
        if (error == lastError_) return;
        // Errors A, A, B, A are logged as A, B, A. A connection clears the memory, so the same
        // error is logged again after one.
        lastError_ = std::string(error);
        Log::Error("Error: {}", error);
    });
    API::GETManager();
    API::ListenEvents();
    // Comes last, so the handlers are in place before the first event can arrive.
    Manager->Connect();
}

void ServerSocketComponent::OnCloseButton() {
    if (!Manager) return;
    // The closed client stays in Manager until a later connect replaces it.
    Manager->Close();
    socketOpen = false;
    API::ConnectionLost();
}

void ServerSocketComponent::OnTest() {
    Log::Info("{}work OnTest ", logAttribute);
}

void ServerSocketComponent::EmitTest() {
    if (Manager) Manager->Emit("TEST", Json());
    Log::Info("{}emitTest", logAttribute);
}

void ServerSocketComponent::OnDestroy() {
    if (Manager) Manager->Close();
    Manager.reset();
    socketOpen = false;
    API::ConnectionLost();
}

}  // namespace dravelin
