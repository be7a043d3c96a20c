#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "net/realtime/client.h"
#include "server/relay/relay.h"
#include "support/udp_proxy.h"

namespace dravelin::test {

inline constexpr const char* kLiveKey = "the key that this relay's players share";

// A relay on loopback and clients of it, each straight to it or through a proxy of its own. Pump runs them all in
// real time, and moves the virtual clock along with it.
class LiveRig {
public:
    LiveRig();

    // Connected and welcomed, unless `key` is wrong.
    realtime::Client& Add(const std::string& nickName, UdpProxy* proxy = nullptr, const std::string& key = kLiveKey);
    UdpProxy& AddProxy(double delaySeconds, double loss);

    // False when the condition did not come true within that much real time.
    bool Pump(const std::function<bool()>& condition, double seconds = 10);

    Relay relay;
    std::vector<std::unique_ptr<realtime::Client>> clients;
    std::vector<std::unique_ptr<UdpProxy>> proxies;
};

}  // namespace dravelin::test
