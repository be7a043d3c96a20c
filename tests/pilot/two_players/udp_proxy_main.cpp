// Stands between the players and the race relay with a delay and a share of datagrams lost, both ways:
//   dravelin-udp-proxy RELAY_PORT DELAY_SECONDS LOSS PORT_FILE
// It writes the port that the players should use into PORT_FILE, and stops on SIGTERM or after an hour.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "support/udp_proxy.h"

namespace {

constexpr auto kPollPause = std::chrono::milliseconds(1);
constexpr auto kLongestRun = std::chrono::hours(1);

volatile std::sig_atomic_t stopAsked = 0;

void AskToStop(int) {
    stopAsked = 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s RELAY_PORT DELAY_SECONDS LOSS PORT_FILE\n", argv[0]);
        return 1;
    }
    try {
        dravelin::test::UdpProxy proxy(std::stoi(argv[1]));
        proxy.SetDelay(std::stod(argv[2]));
        proxy.SetLoss(std::stod(argv[3]));
        const std::string portFile = argv[4];
        // Written whole before it is found: the runner waits for the file to appear.
        std::ofstream(portFile + ".part") << proxy.Port() << "\n";
        std::rename((portFile + ".part").c_str(), portFile.c_str());

        std::signal(SIGTERM, AskToStop);
        std::signal(SIGINT, AskToStop);
        const auto end = std::chrono::steady_clock::now() + kLongestRun;
        while (!stopAsked && std::chrono::steady_clock::now() < end) {
            proxy.Poll();
            std::this_thread::sleep_for(kPollPause);
        }
        std::fprintf(stderr, "the proxy dropped %llu datagrams\n", static_cast<unsigned long long>(proxy.Dropped()));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
