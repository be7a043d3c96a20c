// The race relay as its peers could feed it: up to eight connections sending any bytes, leaving and letting time pass.
// The input is a list of steps, each an operation byte and, for a message, a length (one byte; 255 means that two more
// give it, low byte first) and that many bytes. The low three bits of the operation pick the connection; the next two
// say what it does: 0 sends, 1 leaves, 2 waits (the length byte in twentieths of a second), 3 sends on a connection
// that has to shake hands by itself. Other connections prove the key as soon as they are challenged, so the input can
// go straight to rooms, objects and calls.
//
// Whatever came, the relay writes only to connections that are there, and only messages that a client can read;
// once every connection has gone, it holds no client and no room.
#include <array>
#include <set>
#include <span>
#include <string>

#include "engine/core/log.h"
#include "fuzz_target.h"
#include "net/realtime/enet_library.h"
#include "net/realtime/key_proof.h"
#include "net/realtime/message.h"
#include "server/relay/relay_core.h"

namespace {

using namespace dravelin;
using realtime::Message;
using realtime::MessageKind;
using realtime::Value;

constexpr const char* kKey = "fuzz-relay-key-51c2e8";
constexpr int kConnections = 8;
constexpr double kTickSeconds = 0.05;
constexpr std::uint8_t kLongLength = 255;

class Peers : public RelayCore::Outbox {
public:
    Peers() : core_(Options(), *this) {}

    void Send(RelayCore::ConnectionId to, const Message& message, bool) override {
        if (!open_.count(to)) fuzz::Fail("the relay wrote to a connection that is gone");
        const std::vector<std::uint8_t> bytes = realtime::EncodeMessage(message);
        const std::optional<Message> read = realtime::DecodeMessage(bytes);
        if (!read || !(*read == message)) fuzz::Fail("the relay sent a message that no client can read");
        if (message.kind == MessageKind::Challenge && answering_.count(to)) {
            challenges_[to] = *message.fields[0].AsText();
        }
    }

    void Close(RelayCore::ConnectionId connection) override {
        if (!open_.erase(connection)) fuzz::Fail("the relay closed a connection twice");
    }

    void Run(std::span<const std::uint8_t> input) {
        std::size_t at = 0;
        while (at < input.size()) {
            const std::uint8_t operation = input[at++];
            const RelayCore::ConnectionId connection = operation % kConnections + 1;
            const int action = (operation / kConnections) % 4;
            if (action == 1) {
                Leave(connection);
                continue;
            }
            std::size_t length = at < input.size() ? input[at++] : 0;
            if (action == 2) {
                now_ += static_cast<double>(length) * kTickSeconds;
                core_.Tick(now_);
                continue;
            }
            if (length == kLongLength && at + 2 <= input.size()) {
                length = input[at] | (std::size_t{input[at + 1]} << 8);
                at += 2;
            }
            length = std::min(length, input.size() - at);
            if (!open_.count(connection)) Join(connection, action == 0);
            if (open_.count(connection)) core_.Received(connection, input.subspan(at, length), now_);
            at += length;
            now_ += 0.001;
        }
        for (int id = 1; id <= kConnections; ++id) Leave(static_cast<RelayCore::ConnectionId>(id));
        if (core_.ClientCount() != 0) fuzz::Fail("the relay counts clients that have gone");
        if (core_.RoomCount() != 0) fuzz::Fail("the relay keeps rooms that no one is in");
    }

private:
    static RelayOptions Options() {
        RelayOptions options;
        options.sharedKey = kKey;
        options.prefabFolders = {"Cars/", "Props/"};
        options.scenes = {"HighwaySunny", "HighwayNight"};
        return options;
    }

    void Join(RelayCore::ConnectionId connection, bool proveKey) {
        open_.insert(connection);
        if (proveKey) answering_.insert(connection);
        core_.Opened(connection, now_);
        const auto challenge = challenges_.find(connection);
        if (challenge == challenges_.end()) return;
        const std::string nonce = challenge->second;
        challenges_.erase(challenge);
        const realtime::Proof proof =
            realtime::ProveKey(kKey, {reinterpret_cast<const std::uint8_t*>(nonce.data()), nonce.size()});
        const Message hello{MessageKind::Hello,
                            {Value(realtime::kProtocolVersion), Value("P" + std::to_string(connection)),
                             Value(std::string(reinterpret_cast<const char*>(proof.data()), proof.size()))}};
        core_.Received(connection, realtime::EncodeMessage(hello), now_);
    }

    void Leave(RelayCore::ConnectionId connection) {
        answering_.erase(connection);
        if (open_.erase(connection)) core_.Closed(connection);
    }

    std::set<RelayCore::ConnectionId> open_;
    std::set<RelayCore::ConnectionId> answering_;
    std::map<RelayCore::ConnectionId, std::string> challenges_;
    double now_ = 100;
    RelayCore core_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        Log::SetConsoleLevel(Log::Level::Error);
        return true;
    }();
    (void)quiet;
    Peers peers;
    peers.Run({data, size});
    return 0;
}
