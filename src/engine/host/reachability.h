#pragma once

#include <functional>
#include <string>
#include <vector>

// Whether the game's server can be reached, as far as the device can tell at once: it never looks a name up nor waits
// on the network, so the game's thread may ask every frame.
namespace dravelin::Reachability {

// The system's interfaces are read at most this often, in the engine's real time.
constexpr double kCheckSeconds = 1;

struct NetworkInterface {
    std::string name;
    // Switched on and with a link to something.
    bool running = false;
    bool loopback = false;
    // Numeric, as "192.168.1.20" or "fe80::1".
    std::vector<std::string> addresses;
};

// True while there is a route to the game's server: always when the server is on this machine (the one that the game
// runs itself, or a host that is this machine's loopback or one of its addresses), else while an interface other than
// loopback is running with an address that leads off the machine.
bool InternetReachable();

// The host of the server that the game connects to; empty for none, which counts as this machine.
void SetServerHost(std::string host);

// Takes the place of the system's list: tests and scripted runs say what the device has. Empty gives the system's back.
// Either way the next question reads the list afresh.
void SetInterfaceSource(std::function<std::vector<NetworkInterface>()> source);

// What the system reports now.
std::vector<NetworkInterface> SystemInterfaces();

}  // namespace dravelin::Reachability
