#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin::fuzz {

// A stranger's client of the game server's wire: one websocket on loopback that sends whatever it is given and keeps
// what comes back. It runs only while it waits, polling the server alongside.
class WireClient {
public:
    // `pollServer` runs between the client's own steps, so that the server answers while the client waits.
    explicit WireClient(std::function<void()> pollServer);
    ~WireClient();
    WireClient(const WireClient&) = delete;
    WireClient& operator=(const WireClient&) = delete;

    // A fresh websocket to the port; fails the harness when the server does not take one.
    void Connect(int port);
    bool Closed() const;
    // False when the connection ended first.
    bool Send(std::string_view frame);
    // Polls both ends until the condition holds; false when it did not in time.
    bool Until(const std::function<bool()>& condition);

    // Pongs to "2probe", on every connection so far.
    int Pongs() const;
    // Sends "2probe" and waits for its pong, which comes after the answers to every frame before it: true when it
    // came before the connection ended.
    bool Pinged();
    // The text frames of the current connection, in order.
    const std::vector<std::string>& Received() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace dravelin::fuzz
