/*
 * Runs a relay, its clients and the proxies between them on one thread, so nothing moves unless
 * Pump is called. The port given to a client decides its route, so a proxy has to be added before
 * the client that uses it.
 */
#include "live_rig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/clock.h"
#include "server/relay/race_relay.h"

namespace dravelin::test {

LiveRig::LiveRig() : relay(RaceRelayOptions("127.0.0.1", 0, kLiveKey)) {}

realtime::Client& LiveRig::Add(const std::string& nickName, UdpProxy* proxy, const std::string& key) {
    clients.push_back(std::make_unique<realtime::Client>());
    realtime::Client& client = *clients.back();
    client.SetNickName(nickName);
    realtime::ClientSettings settings;
    settings.port = proxy ? proxy->Port() : relay.Port();
    settings.sharedKey = key;
    EXPECT_TRUE(client.Connect(settings));
    // With another key no welcome is awaited, so a test can still subscribe to Disconnected before
    // anything is polled.
    if (key == kLiveKey) {
        EXPECT_TRUE(Pump([&] { return client.IsConnectedAndReady(); })) << nickName;
    }
    return client;
}

UdpProxy& LiveRig::AddProxy(double delaySeconds, double loss) {
    proxies.push_back(std::make_unique<UdpProxy>(relay.Port(), proxies.size() + 1));
    proxies.back()->SetDelay(delaySeconds);
    proxies.back()->SetLoss(loss);
    return *proxies.back();
}

bool LiveRig::Pump(const std::function<bool()>& condition, double seconds) {
    const auto start = std::chrono::steady_clock::now();
    auto last = start;
    // The condition is tested before the time limit, so one that already holds succeeds without a
    // poll.
    while (!condition()) {
        const auto now = std::chrono::steady_clock::now();
        if (now - start > std::chrono::duration<double>(seconds)) return false;
        // Only the time since the last pass is added, so the steps sum to the real time elapsed.
        Clock::Advance(std::chrono::duration<double>(now - last).count());
        last = now;
        relay.Poll();
        for (const auto& proxy : proxies) proxy->Poll();
        for (const auto& client : clients)
            if (client) client->Poll();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

}  // namespace dravelin::test
