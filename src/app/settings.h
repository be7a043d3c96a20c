#pragma once

#include <string>

namespace dravelin {

// What the settings file may set. Without a server host the game starts its own server on loopback.
struct Settings {
    struct Server {
        std::string host;
        int port = 1111;
        std::string tokenKey;  // A secret: never logged or shown.
    };
    struct Realtime {
        std::string host;  // Empty: the server's.
        int port = 0;
    };

    Server server;
    Realtime realtime;
};

// A missing file gives the defaults. Text that is not valid throws std::runtime_error naming the file and the line.
Settings LoadSettings(const std::string& path);

}  // namespace dravelin
