/*
 * Judges from the list of network interfaces whether a route to the server exists, and keeps the
 * answer for a short while. InternetReachable asks RouteToServer anew when the kept answer is too
 * old. SetServerHost and SetInterfaceSource change what the answer rests on, so both also mark it
 * as outdated. The list comes from the source that was set, or else from SystemInterfaces.
 */
#include "engine/host/reachability.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>

#include "engine/core/clock.h"

namespace dravelin::Reachability {
namespace {

constexpr unsigned kLoopbackNet = 127;
// 169.254/16: what a device gives itself when no network gave it an address.
constexpr unsigned kSelfAssignedNet = (169u << 8) | 254u;

struct State {
    std::string serverHost;
    std::function<std::vector<NetworkInterface>()> source;
    // Minus infinity makes the first question count as overdue, whatever the clock reads.
    double checkedAt = -std::numeric_limits<double>::infinity();
    bool reachable = true;
};

State& Current() {
    static State state;
    return state;
}

std::optional<std::uint32_t> Ipv4(const std::string& text) {
    in_addr address{};
    if (inet_pton(AF_INET, text.c_str(), &address) != 1) return std::nullopt;
    return ntohl(address.s_addr);
}

bool IsLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "::1") return true;
    const std::optional<std::uint32_t> address = Ipv4(host);
    return address && (*address >> 24) == kLoopbackNet;
}

// An address that a route off the machine can start from.
bool LeadsOff(const std::string& text) {
    if (const std::optional<std::uint32_t> address = Ipv4(text)) {
        return (*address >> 24) != kLoopbackNet && (*address >> 16) != kSelfAssignedNet;
    }
    in6_addr address{};
    // Text that is an address of neither family counts as leading nowhere.
    if (inet_pton(AF_INET6, text.c_str(), &address) != 1) return false;
    return !IN6_IS_ADDR_LOOPBACK(&address) && !IN6_IS_ADDR_LINKLOCAL(&address) && !IN6_IS_ADDR_UNSPECIFIED(&address);
}

bool RouteToServer(const std::string& host, const std::function<std::vector<NetworkInterface>()>& source) {
    // Settled before the list is read, so a local server costs no system call.
    if (host.empty() || IsLoopbackHost(host)) return true;
    bool routeOff = false;
    for (const NetworkInterface& each : source ? source() : SystemInterfaces()) {
        // This machine reaches its own addresses whatever its links do.
        if (std::ranges::find(each.addresses, host) != each.addresses.end()) return true;
        if (each.running && !each.loopback && std::ranges::any_of(each.addresses, LeadsOff)) routeOff = true;
    }
    return routeOff;
}

}  // namespace

bool InternetReachable() {
    State& state = Current();
    const double now = Clock::MonotonicSeconds();
    // Checked at 10.0, a question at 10.4 gets the kept answer and one at 11.0 reads afresh. The
    // second test covers a clock that went back, which would otherwise hold the old answer until
    // it caught up.
    if (now - state.checkedAt >= kCheckSeconds || now < state.checkedAt) {
        state.reachable = RouteToServer(state.serverHost, state.source);
        state.checkedAt = now;
    }
    return state.reachable;
}

void SetServerHost(std::string host) {
    State& state = Current();
    state.serverHost = std::move(host);
    state.checkedAt = -std::numeric_limits<double>::infinity();
}

void SetInterfaceSource(std::function<std::vector<NetworkInterface>()> source) {
    State& state = Current();
    state.source = std::move(source);
    state.checkedAt = -std::numeric_limits<double>::infinity();
}

std::vector<NetworkInterface> SystemInterfaces() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return {};
    // The system gives one entry per address, so an interface can occur several times; the map
    // gathers them under its name.
    std::map<std::string, NetworkInterface> byName;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_name) continue;
        NetworkInterface& each = byName[entry->ifa_name];
        each.name = entry->ifa_name;
        each.running = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
        each.loopback = entry->ifa_flags & IFF_LOOPBACK;
        // An interface without an address still stays in the result, with its name and flags.
        if (!entry->ifa_addr) continue;
        char text[INET6_ADDRSTRLEN] = {};
        const int family = entry->ifa_addr->sa_family;
        const void* address = nullptr;
        if (family == AF_INET) address = &reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr;
        if (family == AF_INET6) address = &reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr)->sin6_addr;
        // Entries of families other than IPv4 and IPv6 leave the address null and add nothing.
        if (address && inet_ntop(family, address, text, sizeof text)) each.addresses.emplace_back(text);
    }
    freeifaddrs(list);
    std::vector<NetworkInterface> interfaces;
    for (auto& [name, each] : byName) interfaces.push_back(std::move(each));
    return interfaces;
}

}  // namespace dravelin::Reachability
