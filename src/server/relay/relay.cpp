/*
 * Carries the relay's messages over ENet: turns host events into calls on RelayCore, which holds
 * the rooms and their rules, and sends what the core hands back through the Outbox interface. The
 * two share connection ids; an id is also kept in its ENet peer's data, and a peer whose data is
 * null no longer exists for the core. The work happens in Poll, which serves events, lets the core
 * drop late handshakes, drops silent peers and flushes.
 */
#include "server/relay/relay.h"

#include <enet/enet.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "net/realtime/enet_library.h"
#include "server/relay/relay_core.h"

namespace dravelin {
namespace {

// Pings make a live but idle client answer, which keeps its lastReceiveTime fresh for
// DropSilentPeers: eight intervals fit in the default time-out of 4 seconds.
constexpr std::uint32_t kPingIntervalMs = 500;
// Peers that have sent nothing yet share these; a connection is only admitted after the handshake.
constexpr int kSpareConnections = 64;
constexpr std::size_t kMaxWaitingBytes = 64 * 1024;
constexpr enet_uint32 kSilenceCheckMs = 100;

}  // namespace

struct Relay::Impl : RelayCore::Outbox {
    // options must be copied before o is moved into the core, which holds because options is
    // declared before core.
    explicit Impl(RelayOptions o) : options(o), core(std::move(o), *this) {}

    ~Impl() override {
        if (host) enet_host_destroy(host);
    }

    void Send(RelayCore::ConnectionId to, const realtime::Message& message, bool reliable) override {
        ENetPeer* peer = PeerOf(to);
        if (!peer) return;
        const std::vector<std::uint8_t> bytes = realtime::EncodeMessage(message);
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
        if (!packet) return;
        // ENet owns the packet only once it is queued; on failure it is still ours to destroy.
        if (enet_peer_send(peer, reliable ? realtime::kReliableChannel : realtime::kStateChannel, packet) != 0)
            enet_packet_destroy(packet);
    }

    void Close(RelayCore::ConnectionId connection) override {
        if (ENetPeer* peer = PeerOf(connection)) {
            // Clearing data cuts the core off: later packets and the disconnect event of this peer
            // are ignored. disconnect_later still delivers what is queued, such as the reason of a
            // refusal.
            peer->data = nullptr;
            enet_peer_disconnect_later(peer, 0);
        }
    }

    // The low 16 bits are the slot, the rest the serial. For id 65539, slot 3 with serial 1, the
    // peer is only returned while its data holds that very id, so a send to a connection that has
    // ended does nothing.
    ENetPeer* PeerOf(RelayCore::ConnectionId id) const {
        const std::size_t index = id & 0xFFFF;
        if (!host || index >= host->peerCount) return nullptr;
        ENetPeer* peer = &host->peers[index];
        return peer->data == reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)) ? peer : nullptr;
    }

    void Poll() {
        const double now = Clock::MonotonicSeconds();
        ENetEvent event;
        while (enet_host_service(host, &event, 0) > 0) {
            switch (event.type) {
                case ENET_EVENT_TYPE_CONNECT: {
                    // The peer's slot and a serial: a late event for an earlier peer of the slot finds no match.
                    const auto index = static_cast<RelayCore::ConnectionId>(event.peer - host->peers);
                    const RelayCore::ConnectionId id = (++serial << 16) | index;
                    event.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
                    const auto timeoutMs = static_cast<enet_uint32>(options.limits.timeoutSeconds * 1000);
                    enet_peer_timeout(event.peer, 0, timeoutMs, timeoutMs);
                    enet_peer_ping_interval(event.peer, kPingIntervalMs);
                    core.Opened(id, now);
                    break;
                }
                case ENET_EVENT_TYPE_RECEIVE: {
                    if (event.peer->data) {
                        const auto id =
                            static_cast<RelayCore::ConnectionId>(reinterpret_cast<std::uintptr_t>(event.peer->data));
                        core.Received(id, {event.packet->data, event.packet->dataLength}, now);
                    }
                    // The core is given a view of the packet's bytes, so the packet is destroyed
                    // only after the call, and also when it was ignored.
                    enet_packet_destroy(event.packet);
                    break;
                }
                case ENET_EVENT_TYPE_DISCONNECT:
                    if (event.peer->data) {
                        const auto id =
                            static_cast<RelayCore::ConnectionId>(reinterpret_cast<std::uintptr_t>(event.peer->data));
                        event.peer->data = nullptr;
                        core.Closed(id);
                    }
                    break;
                case ENET_EVENT_TYPE_NONE:
                    break;
            }
        }
        core.Tick(now);
        DropSilentPeers();
        enet_host_flush(host);
    }

    // The library's own time-out grows with each retry; silence is judged here, so that a lost player leaves its room
    // within the time-out.
    void DropSilentPeers() {
        const enet_uint32 now = enet_time_get();
        const auto limitMs = static_cast<enet_uint32>(options.limits.timeoutSeconds * 1000);
        if (realtime::MillisecondsSince(now, lastSilenceCheck) < kSilenceCheckMs) return;
        lastSilenceCheck = now;
        for (std::size_t i = 0; i < host->peerCount; ++i) {
            ENetPeer& peer = host->peers[i];
            // Only connected peers are judged; those that are already disconnecting are left to
            // the library.
            if (peer.state != ENET_PEER_STATE_CONNECTED ||
                realtime::MillisecondsSince(now, peer.lastReceiveTime) <= limitMs)
                continue;
            if (peer.data)
                core.Closed(static_cast<RelayCore::ConnectionId>(reinterpret_cast<std::uintptr_t>(peer.data)));
            peer.data = nullptr;
            // A reset sends nothing and raises no disconnect event, so the core had to be told
            // above.
            enet_peer_reset(&peer);
        }
    }

    RelayOptions options;
    RelayCore core;
    ENetHost* host = nullptr;
    std::uint32_t serial = 0;
    enet_uint32 lastSilenceCheck = 0;
};

Relay::Relay(RelayOptions options) {
    if (options.sharedKey.empty()) throw std::runtime_error("the relay needs a shared key");
    realtime::EnsureEnetLibrary();
    ENetAddress address{};
    if (enet_address_set_host(&address, options.address.c_str()) != 0)
        throw std::runtime_error("the relay cannot listen on " + options.address);
    address.port = static_cast<enet_uint16>(options.port);
    // ENet allows 4095 peers at most, which also fits the 16 bits for the slot in an id. The
    // default limit gives 1024 + 64 = 1088.
    const auto peers = static_cast<std::size_t>(std::clamp(options.limits.maxClients + kSpareConnections, 1, 4095));
    impl_ = std::make_unique<Impl>(std::move(options));
    impl_->host = enet_host_create(&address, peers, realtime::kChannelCount, 0, 0);
    if (!impl_->host) throw std::runtime_error("the relay cannot listen on port " + std::to_string(address.port));
    // Longer messages are not the relay's, and a peer may not hold more than this in parts waiting to be joined.
    impl_->host->maximumPacketSize = realtime::kMaxClientMessageBytes;
    impl_->host->maximumWaitingData = kMaxWaitingBytes;
    impl_->lastSilenceCheck = enet_time_get();
}

Relay::~Relay() = default;

int Relay::Port() const {
    return impl_->host->address.port;
}

void Relay::Poll() {
    impl_->Poll();
}

int Relay::ClientCount() const {
    return impl_->core.ClientCount();
}

int Relay::RoomCount() const {
    return impl_->core.RoomCount();
}

}  // namespace dravelin
