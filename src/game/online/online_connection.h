#pragma once

#include <functional>
#include <string>

namespace dravelin {

// The game's side of the game server, set up once at start-up.
struct OnlineConnection {
    static constexpr double kQuitSeconds = 1.5;

    // Where the server is and the key of its tokens, before the first scene. The key is a secret.
    static void Configure(const std::string& host, int port, const std::string& tokenKey);
    // Gives the account's requests to the connection.
    static void Install();
    // After the last uploads were asked for at quit: lets them reach the server and be answered, for at most that
    // much real time, polling `alongside` too (a server that runs inside the game). True when nothing is left.
    static bool FinishAtQuit(double seconds, const std::function<void()>& alongside);
};

}  // namespace dravelin
