/*
 * Checks the answer to whether the server can be reached, which is worked out from the server's
 * host and the machine's network interfaces. Tests supply their own interface list through
 * SetInterfaceSource, so the results do not depend on the real network; only the last test reads
 * the system's list. An answer is held for a while, so tests must run frames or change the server
 * to get a new one.
 */
#include "engine/host/reachability.h"

#include <gtest/gtest.h>

#include "support/harness.h"

namespace dravelin::Reachability {
namespace {

// The first flag says whether the interface is running, the second whether it is loopback.
const NetworkInterface kLoopback{"lo", true, true, {"127.0.0.1", "::1"}};

NetworkInterface Wired(std::vector<std::string> addresses, bool running = true) {
    return {"eth0", running, false, std::move(addresses)};
}

TEST(Reachability, ARouteToTheServerIsWhatCounts) {
    struct Case {
        const char* what;
        std::string host;
        std::vector<NetworkInterface> interfaces;
        bool reachable;
    };
    // Traffic to one of the machine's own addresses never leaves it, so that case passes even with
    // the link down. Addresses starting 169.254 or fe80 work only on the local link and do not
    // count as a route to a remote server.
    const std::vector<Case> cases = {
        {"the game's own server needs no network", "", {kLoopback}, true},
        {"a server on loopback", "127.0.0.1", {kLoopback}, true},
        {"a server on loopback, by name", "localhost", {}, true},
        {"a server at one of this machine's addresses",
         "192.168.1.20",
         {kLoopback, Wired({"192.168.1.20"}, false)},
         true},
        {"a remote server with only loopback", "203.0.113.7", {kLoopback}, false},
        {"a remote server over a running link", "203.0.113.7", {kLoopback, Wired({"192.168.1.20"})}, true},
        {"a remote server by name over a running link", "play.example.org", {kLoopback, Wired({"10.0.0.4"})}, true},
        {"a link whose cable is out", "203.0.113.7", {kLoopback, Wired({"192.168.1.20"}, false)}, false},
        {"a link with an address it gave itself", "203.0.113.7", {kLoopback, Wired({"169.254.3.9"})}, false},
        {"a link with only its own IPv6 address", "203.0.113.7", {kLoopback, Wired({"fe80::1"})}, false},
        {"a link with a global IPv6 address", "2001:db8::7", {kLoopback, Wired({"fe80::1", "2001:db8::2"})}, true},
        {"a link with no address", "203.0.113.7", {kLoopback, Wired({})}, false},
    };
    for (const Case& each : cases) {
        // No frame runs between cases, and neighbouring ones share a host but expect different
        // answers, so these two calls must drop the answer held from the case before.
        SetServerHost(each.host);
        SetInterfaceSource([&] { return each.interfaces; });
        EXPECT_EQ(InternetReachable(), each.reachable) << each.what;
    }
}

TEST(Reachability, AsksTheSystemAtMostOnceASecond) {
    SetServerHost("203.0.113.7");
    int asked = 0;
    std::vector<NetworkInterface> interfaces{kLoopback};
    SetInterfaceSource([&] {
        ++asked;
        return interfaces;
    });
    EXPECT_FALSE(InternetReachable());
    // The source reads this list by reference, so the new link is noticed only when the source is
    // next asked.
    interfaces.push_back(Wired({"192.168.1.20"}));
    // A frame counts as a sixtieth of a second: for a hold of one second, 59 frames fall just
    // short and the one run below completes it.
    test::RunFrames(static_cast<int>(kCheckSeconds * 60) - 1);
    EXPECT_FALSE(InternetReachable()) << "the answer holds for a second";
    EXPECT_EQ(asked, 1);
    test::RunFrames(1);
    EXPECT_TRUE(InternetReachable());
    EXPECT_EQ(asked, 2);

    SetServerHost("");
    EXPECT_TRUE(InternetReachable()) << "a new server is asked about at once";
    // The count staying at 2 shows that an empty host is answered without calling the source.
    EXPECT_EQ(asked, 2) << "and the game's own needs no list";
}

TEST(Reachability, TheSystemListsItsLoopback) {
    const std::vector<NetworkInterface> interfaces = SystemInterfaces();
    const auto loopback = std::ranges::find_if(interfaces, [](const NetworkInterface& each) { return each.loopback; });
    // Must stop the test on failure, because the lines below dereference the iterator.
    ASSERT_NE(loopback, interfaces.end());
    EXPECT_TRUE(loopback->running);
    EXPECT_NE(std::ranges::find(loopback->addresses, "127.0.0.1"), loopback->addresses.end());
}

}  // namespace
}  // namespace dravelin::Reachability
