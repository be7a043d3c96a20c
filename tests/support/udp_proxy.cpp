/*
 * Relays datagrams between clients and a loopback server: Poll drains the sockets into a waiting
 * list, then sends whatever has come due. Each client address gets an upstream socket of its own,
 * and the replies go back out through the listener, so clients see a single peer. Nothing moves
 * between calls to Poll, so delays are only as fine as the polling.
 */
#include "support/udp_proxy.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <stdexcept>

namespace dravelin::test {
namespace {

constexpr std::size_t kLargestDatagram = 65536;

// The steady clock keeps due times from jumping when the wall clock is set.
double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

int OpenSocket() {
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (socket < 0) throw std::runtime_error("the proxy cannot open a socket");
    // Non-blocking, so the receive loops in Poll end once a socket is empty instead of stalling
    // the test.
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
    const sockaddr_in any = Loopback(0);
    if (bind(socket, reinterpret_cast<const sockaddr*>(&any), sizeof any) != 0) {
        close(socket);
        throw std::runtime_error("the proxy cannot bind a socket");
    }
    return socket;
}

// The address sits above the 16 bits of the port, so two clients share a key only when both match.
std::uint64_t KeyOf(const sockaddr_in& address) {
    return (static_cast<std::uint64_t>(address.sin_addr.s_addr) << 16) | address.sin_port;
}

}  // namespace

struct UdpProxy::Datagram {
    double due;
    int socket;
    sockaddr_in to;
    std::vector<std::uint8_t> bytes;
};

// One socket towards the server for each client, so that the server sees them apart.
struct UdpProxy::Upstream {
    int socket;
    sockaddr_in client;
};

// The added 1 gives seed 0 a state of 1; from a zero state the shifts in Queue would yield zero
// for good.
UdpProxy::UdpProxy(int serverPort, std::uint64_t seed)
    : serverPort_(serverPort), listener_(OpenSocket()), random_(seed * 0x9E3779B97F4A7C15ull + 1) {}

UdpProxy::~UdpProxy() {
    close(listener_);
    for (const auto& [key, upstream] : upstreams_) close(upstream->socket);
}

int UdpProxy::Port() const {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

void UdpProxy::Queue(int fromSocket, const void* address, std::vector<std::uint8_t> bytes) {
    // Recorded before the loss roll, so Carried also finds datagrams that are then dropped.
    carried_.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // A small generator of our own, so a seed gives the same losses everywhere.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 7;
    random_ ^= random_ << 17;
    // The roll lies between 0 and 0.999999, so a loss of 0 drops nothing and 1 drops everything;
    // at 0.25, remainders below 250000 are dropped.
    if (static_cast<double>(random_ % 1000000) / 1e6 < loss_) {
        ++dropped_;
        return;
    }
    Datagram datagram{Now() + delaySeconds_, fromSocket, {}, std::move(bytes)};
    std::memcpy(&datagram.to, address, sizeof datagram.to);
    waiting_.push_back(std::move(datagram));
}

void UdpProxy::Poll() {
    std::vector<std::uint8_t> buffer(kLargestDatagram);
    const sockaddr_in server = Loopback(serverPort_);
    for (;;) {
        sockaddr_in from{};
        socklen_t length = sizeof from;
        const ssize_t got =
            recvfrom(listener_, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
        // An empty datagram gives 0 and is still relayed; only an error, such as an empty socket,
        // ends the loop.
        if (got < 0) break;
        std::unique_ptr<Upstream>& upstream = upstreams_[KeyOf(from)];
        if (!upstream) upstream = std::make_unique<Upstream>(Upstream{OpenSocket(), from});
        Queue(upstream->socket, &server, {buffer.begin(), buffer.begin() + got});
    }
    for (const auto& [key, upstream] : upstreams_) {
        for (;;) {
            const ssize_t got = recv(upstream->socket, buffer.data(), buffer.size(), 0);
            if (got < 0) break;
            Queue(listener_, &upstream->client, {buffer.begin(), buffer.begin() + got});
        }
    }
    const double now = Now();
    // A stable partition, so datagrams due together leave in the order they were queued. With no
    // delay, one read above is already due and leaves in this same call.
    const auto due =
        std::stable_partition(waiting_.begin(), waiting_.end(), [&](const Datagram& d) { return d.due <= now; });
    for (auto it = waiting_.begin(); it != due; ++it)
        sendto(it->socket, it->bytes.data(), it->bytes.size(), 0, reinterpret_cast<const sockaddr*>(&it->to),
               sizeof it->to);
    waiting_.erase(waiting_.begin(), due);
}

bool UdpProxy::Carried(std::string_view bytes) const {
    return carried_.find(bytes) != std::string::npos;
}

}  // namespace dravelin::test
