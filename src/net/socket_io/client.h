#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/json.h"

namespace dravelin::socket_io {

struct ClientOptions {
    std::string host = "127.0.0.1";
    int port = 1111;
    std::string path = "/socket.io/";
    // Between attempts: the first delay, doubled each time up to the longest, each varied by up to this fraction.
    double reconnectFirstSeconds = 0.1;
    double reconnectLongestSeconds = 0.5;
    double reconnectVariation = 0.5;
    // An attempt that has not reached the server's greeting by then is given up and tried again.
    double connectTimeoutSeconds = 20;
    std::size_t maxMessageBytes = 4 << 20;
};

// A client of the game server's protocol (revision 2 over transport revision 3, websocket from the first request).
// It does nothing by itself: Poll it once a frame, and everything it reports (events, acknowledgements, connection
// changes) is delivered inside Poll, on the caller's thread. Times come from the engine's monotonic clock, so a
// virtual clock makes heartbeats and back-off virtual too. It reconnects by itself until Close.
class Client {
public:
    using Handler = std::function<void(const Json::Array& arguments)>;

    explicit Client(ClientOptions options);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    void Connect();
    // No more attempts; what was queued is dropped. Connect starts again.
    void Close();
    void Poll();

    // Greeted by the server and able to send.
    bool IsOpen() const;
    // Nothing of this end is under way: no attempt is dialling, nothing waits to be written, every byte written has
    // reached the server's system, and none for us lies unread. With the server's end settled too, a program that runs
    // the engine's clock virtually lets time pass only then, so that no time-out of the connection runs out while a
    // busy machine is still carrying a frame.
    bool Settled() const;

    // One handler an event name; a later one replaces it.
    void On(std::string event, Handler handler);
    // False, and nothing is sent, while the client is not open. An acknowledgement that never comes is never called.
    bool Emit(std::string_view event, Json argument);
    bool Emit(std::string_view event, Json argument, Handler acknowledged);

    // Sends what is queued, for at most that much real time: for the last messages before the process ends. True
    // when nothing is left.
    bool Flush(double seconds);

    // Each time the server's greeting arrives, and each time an open connection is lost.
    Event<> Connected;
    Event<> Disconnected;
    // Failed attempts and lost connections, in words that hold no secret.
    Event<std::string_view> Failed;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace dravelin::socket_io
