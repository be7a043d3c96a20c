/*
 * Accepts websockets on loopback and keeps one current peer, with all handlers run by Poll on the
 * caller's thread. A socket goes from Accept through Take into a loop of reads, while frames to
 * send wait in the peer's outbox and leave one at a time. A newer connection displaces the last,
 * and a failed handshake, read or write leads to End. The public methods look only at the current
 * peer; the counters in Impl outlast it.
 */
#include <utility>
// Boost 1.74 needs <utility> before its own headers.
#include "fake_game_server.h"

#include <linux/sockios.h>
#include <sys/ioctl.h>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <map>

#include "net/socket_io/packet.h"

namespace dravelin::fuzz {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

struct Outgoing {
    std::string bytes;
    bool binary = false;
};

// One websocket. Handlers hold it alive and leave it be once it is no longer the current one.
struct Peer {
    explicit Peer(tcp::socket socket) : ws(std::move(socket)) {}
    websocket::stream<tcp::socket> ws;
    beast::flat_buffer incoming;
    std::deque<Outgoing> outbox;
    bool writing = false;
    bool open = false;
    bool closing = false;
    bool ended = false;
    std::deque<std::int64_t> unanswered;
    std::map<std::string, int, std::less<>> received;
};

}  // namespace

struct FakeGameServer::Impl {
    asio::io_context io;
    tcp::acceptor acceptor{io, {asio::ip::make_address("127.0.0.1"), 0}};
    std::shared_ptr<Peer> peer;
    int connections = 0;
    int pongs = 0;

    void Accept() {
        acceptor.async_accept([this](const ErrorCode& error, tcp::socket socket) {
            if (!error) Take(std::move(socket));
            Accept();
        });
    }

    void Take(tcp::socket socket) {
        // The older peer ends as soon as a new TCP connection arrives, before the new handshake
        // has succeeded.
        if (peer) End(peer);
        ErrorCode ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        peer = std::make_shared<Peer>(std::move(socket));
        auto current = peer;
        current->ws.read_message_max(1 << 20);
        current->ws.async_accept([this, current](const ErrorCode& error) {
            if (error) return End(current);
            current->open = true;
            ++connections;
            Read(current);
            Write(current);
        });
    }

    void Read(const std::shared_ptr<Peer>& current) {
        current->ws.async_read(current->incoming, [this, current](const ErrorCode& error, std::size_t) {
            if (error) return End(current);
            const std::string frame = beast::buffers_to_string(current->incoming.data());
            // Without this the next message would be appended to the last: two pings would read as
            // "22" and match nothing.
            current->incoming.consume(current->incoming.size());
            Heard(*current, frame);
            if (!current->ended) Read(current);
        });
    }

    void Heard(Peer& from, std::string_view frame) {
        if (frame == "2") {
            Queue(from, {"3", false});
        } else if (frame == "3") {
            ++pongs;
        } else if (frame.size() > 1 && frame[0] == '4') {
            // A frame such as 421["GET_SERVER_TIME",{}] loses its leading 4, raises the count for
            // GET_SERVER_TIME by one and puts id 1 in unanswered. An event without an id is only
            // counted.
            const std::optional<socket_io::Packet> packet = socket_io::DecodePacket(frame.substr(1));
            if (!packet || packet->type != socket_io::PacketType::Event) return;
            ++from.received[packet->data.AsArray()[0].AsText()];
            if (packet->id) from.unanswered.push_back(*packet->id);
        }
    }

    void Queue(Peer& to, Outgoing frame) {
        to.outbox.push_back(std::move(frame));
        if (peer && &to == peer.get()) Write(peer);
    }

    // Starts on the front frame unless one is under way, as the stream permits a single write at a
    // time. The handler calls back here until the outbox is empty.
    void Write(const std::shared_ptr<Peer>& current) {
        if (!current->open || current->closing || current->ended || current->writing || current->outbox.empty()) return;
        current->writing = true;
        current->ws.binary(current->outbox.front().binary);
        current->ws.async_write(asio::buffer(current->outbox.front().bytes),
                                [this, current](const ErrorCode& error, std::size_t) {
                                    current->writing = false;
                                    // The write's buffer points into the front frame, so it can go
                                    // only now. Frames queued meanwhile do not disturb it, since
                                    // push_back on a deque keeps references valid.
                                    current->outbox.pop_front();
                                    if (error) return End(current);
                                    if (current->closing) return Shut(current);
                                    Write(current);
                                });
    }

    // A close frame is a write: it waits for the one under way.
    void Shut(const std::shared_ptr<Peer>& current) {
        current->outbox.clear();
        current->ws.async_close(websocket::close_code::normal, [this, current](const ErrorCode&) { End(current); });
    }

    // May run more than once for a peer: closing the socket makes a pending read or write fail,
    // and its handler comes back here.
    void End(const std::shared_ptr<Peer>& current) {
        current->ended = true;
        current->open = false;
        ErrorCode ignored;
        current->ws.next_layer().close(ignored);
    }
};

FakeGameServer::FakeGameServer() : impl_(std::make_unique<Impl>()) {
    impl_->Accept();
}

FakeGameServer::~FakeGameServer() = default;

int FakeGameServer::Port() const {
    return impl_->acceptor.local_endpoint().port();
}

void FakeGameServer::Poll() {
    // A stopped context runs no handlers in poll until it is restarted.
    impl_->io.restart();
    impl_->io.poll();
}

bool FakeGameServer::IsOpen() const {
    return impl_->peer && impl_->peer->open;
}

int FakeGameServer::Connections() const {
    return impl_->connections;
}

void FakeGameServer::Send(std::string_view frame, bool binary) {
    if (!IsOpen()) return;
    impl_->Queue(*impl_->peer, {std::string(frame), binary});
}

bool FakeGameServer::Sent() const {
    return !IsOpen() || (impl_->peer->outbox.empty() && !impl_->peer->writing);
}

void FakeGameServer::Close() {
    if (!IsOpen()) return;
    const auto current = impl_->peer;
    // IsOpen turns false at once, so later Sends are dropped. With three frames queued and the
    // first being written, that one finishes and Shut discards the other two.
    current->open = false;
    current->closing = true;
    if (!current->writing) impl_->Shut(current);
}

bool FakeGameServer::Settled() const {
    const std::shared_ptr<Peer>& peer = impl_->peer;
    if (!peer || peer->ended) return true;
    if (!peer->open || peer->writing || !peer->outbox.empty()) return false;
    int unacknowledged = 0;
    int unread = 0;
    const int handle = peer->ws.next_layer().native_handle();
    // SIOCOUTQ gives the bytes sent but not yet acknowledged, FIONREAD those received but not yet
    // read. A failed query counts as settled, so a waiting caller is not held up.
    if (ioctl(handle, SIOCOUTQ, &unacknowledged) != 0 || ioctl(handle, FIONREAD, &unread) != 0) return true;
    return unacknowledged == 0 && unread == 0;
}

int FakeGameServer::Pongs() const {
    return impl_->pongs;
}

std::deque<std::int64_t>& FakeGameServer::Unanswered() {
    static std::deque<std::int64_t> none;
    // Emptied on each such call, so that ids a caller added do not carry over.
    if (!impl_->peer) return none = {};
    return impl_->peer->unanswered;
}

int FakeGameServer::Received(std::string_view event) const {
    if (!impl_->peer) return 0;
    const auto found = impl_->peer->received.find(event);
    return found == impl_->peer->received.end() ? 0 : found->second;
}

}  // namespace dravelin::fuzz
