#include "net/realtime/client.h"

#include <enet/enet.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "net/realtime/enet_library.h"
#include "net/realtime/message.h"
#include "support/harness.h"

namespace dravelin::realtime {
namespace {

// A relay that speaks no protocol: it takes the client's connection and sends whatever bytes it is given.
struct RawRelay {
    RawRelay() {
        EnsureEnetLibrary();
        ENetAddress address{};
        enet_address_set_host(&address, "127.0.0.1");
        host = enet_host_create(&address, 1, kChannelCount, 0, 0);
    }
    ~RawRelay() {
        if (host) enet_host_destroy(host);
    }

    void Service() {
        ENetEvent event;
        while (enet_host_service(host, &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) peer = event.peer;
            if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        }
    }

    void Send(std::size_t bytes, int channel, enet_uint32 flags) {
        const std::vector<enet_uint8> garbage(bytes, 0xEE);
        enet_peer_send(peer, static_cast<enet_uint8>(channel), enet_packet_create(garbage.data(), bytes, flags));
        enet_host_flush(host);
    }

    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
};

bool Pump(RawRelay& relay, Client& client, const std::function<bool()>& condition, double seconds = 5) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) return false;
        relay.Service();
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A packet longer than any message is refused at its first part, so the client never joins it whole: only the one
// of a message's greatest length reaches the reader, which finds no message in it.
TEST(Client, APacketLongerThanAnyMessageIsRefusedBeforeItIsJoined) {
    RawRelay relay;
    ASSERT_TRUE(relay.host);
    Client client;
    ClientSettings settings;
    settings.port = relay.host->address.port;
    ASSERT_TRUE(client.Connect(settings));
    ASSERT_TRUE(Pump(relay, client, [&] { return relay.peer != nullptr; }));

    test::LogCapture log;
    relay.Send(64 * 1024, kStateChannel, ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT);
    relay.Send(kMaxMessageBytes + 1, kStateChannel, ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT);
    relay.Send(kMaxMessageBytes, kReliableChannel, ENET_PACKET_FLAG_RELIABLE);
    const auto understood = [&] { return log.Count("was not understood") > 0; };
    ASSERT_TRUE(Pump(relay, client, understood));
    Pump(
        relay, client, [] { return false; }, 0.3);
    EXPECT_EQ(log.Count("was not understood"), 1);
}

}  // namespace
}  // namespace dravelin::realtime
