#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace dravelin::fuzz {

// The server's end of the game server's wire, with no rules: it takes one websocket at a time on loopback and says
// whatever it is told to. It answers the transport's pings by itself, so that a connection holds while a harness
// talks, and notes what the game sends. It runs only inside Poll.
class FakeGameServer {
public:
    FakeGameServer();
    ~FakeGameServer();
    FakeGameServer(const FakeGameServer&) = delete;
    FakeGameServer& operator=(const FakeGameServer&) = delete;

    int Port() const;
    void Poll();

    // A websocket is up and has not been closed by either end.
    bool IsOpen() const;
    // Counts the websockets taken, so that a caller can tell a new one from the last.
    int Connections() const;

    void Send(std::string_view frame, bool binary = false);
    // Nothing left to write on the current connection, or none.
    bool Sent() const;
    // Ends the websocket with a close frame, as a server that goes down in order.
    void Close();
    // Nothing is on its way on the current websocket: it is not being opened or closed, nothing waits to be written,
    // and the system holds no byte that the game has not taken nor one from it that Poll has not read.
    bool Settled() const;

    // Pongs to our pings, on every connection so far.
    int Pongs() const;
    // The acknowledgement ids of the game's requests on this connection that have not been answered, oldest first.
    std::deque<std::int64_t>& Unanswered();
    // How often the game sent this event on this connection.
    int Received(std::string_view event) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace dravelin::fuzz
