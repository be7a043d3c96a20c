#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin::test {

// Stands between UDP clients and a server on loopback, holding each datagram for a delay and dropping a share of them,
// both ways. It keeps what it carried, so a test can look for what must never travel. It runs inside Poll, in real
// time.
class UdpProxy {
public:
    explicit UdpProxy(int serverPort, std::uint64_t seed = 1);
    ~UdpProxy();
    UdpProxy(const UdpProxy&) = delete;
    UdpProxy& operator=(const UdpProxy&) = delete;

    // Where the clients send.
    int Port() const;
    void SetDelay(double seconds) { delaySeconds_ = seconds; }
    // 0 carries everything, 1 nothing.
    void SetLoss(double fraction) { loss_ = fraction; }

    void Poll();

    bool Carried(std::string_view bytes) const;
    std::uint64_t Dropped() const { return dropped_; }

private:
    struct Datagram;
    struct Upstream;

    void Queue(int fromSocket, const void* address, std::vector<std::uint8_t> bytes);

    int serverPort_;
    int listener_ = -1;
    double delaySeconds_ = 0;
    double loss_ = 0;
    std::uint64_t random_;
    std::uint64_t dropped_ = 0;
    std::string carried_;
    std::map<std::uint64_t, std::unique_ptr<Upstream>> upstreams_;
    std::vector<Datagram> waiting_;
};

}  // namespace dravelin::test
