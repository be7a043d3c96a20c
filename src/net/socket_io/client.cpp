/*
 * Runs a Socket.IO connection over one websocket and renews it after a failure. Handlers run only
 * inside Pump, which Poll, Flush and Close call, so the state has no locks and the client belongs
 * to one thread. An attempt goes from Start through Dial to Read; each text frame then passes
 * through Receive, and the greeting and the server's Connect packet move the stage on to Open.
 * Outgoing frames queue in the link's outbox and leave one at a time. Fail gives the link up, and
 * CheckTimes starts the next attempt once its delay has passed.
 */
#include <utility>
// Boost 1.74 needs <utility> before its own headers.
#include "net/socket_io/client.h"

#include <linux/sockios.h>
#include <sys/ioctl.h>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <deque>
#include <map>
#include <random>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "net/socket_io/packet.h"

namespace dravelin::socket_io {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

// In revision 3 of the protocol the client sends the pings, which CheckTimes does; naming the
// websocket transport skips the usual start over HTTP polling.
constexpr const char* kQuery = "?EIO=3&transport=websocket";
// A server that never stops sending must not hold up the frame: a poll runs at most this many of the socket's
// handlers, and what is left waits for the next frame.
constexpr std::size_t kMaxHandlersAPoll = 256;

// Idle before Connect and after Close; Connecting from the lookup until the greeting; Greeted
// until the server's Connect packet for "/"; Open while events may be sent; Waiting from a failure
// until the next attempt.
enum class Stage { Idle, Connecting, Greeted, Open, Waiting };

// One attempt's socket. Handlers keep it alive and drop their work once it is no longer the current one.
struct Link {
    explicit Link(asio::io_context& io) : resolver(io), ws(io) {}
    tcp::resolver resolver;
    websocket::stream<beast::tcp_stream> ws;
    beast::flat_buffer incoming;
    std::deque<std::string> outbox;
    bool writing = false;
    // From the name lookup to the websocket's handshake.
    bool dialling = true;
};

// The system has carried every byte written on the socket to the other end, and holds none unread.
bool Carried(tcp::socket& socket) {
    int unacknowledged = 0;
    // Unread bytes count as well: closing a TCP socket that still holds some resets the connection
    // on Linux, and the other end may then lose data that it has not read yet.
    int unread = 0;
    const int handle = socket.native_handle();
    // A socket that cannot be asked counts as carried; otherwise Settled might stay false for as
    // long as the link exists.
    if (ioctl(handle, SIOCOUTQ, &unacknowledged) != 0 || ioctl(handle, FIONREAD, &unread) != 0) return true;
    return unacknowledged == 0 && unread == 0;
}

}  // namespace

struct Client::Impl {
    Client& owner;
    ClientOptions options;
    asio::io_context io;
    // Null in Idle and Waiting. Each handler compares the link it was started for with this one to
    // learn whether its attempt is still current.
    std::shared_ptr<Link> link;
    Stage stage = Stage::Idle;
    double attemptStarted = 0;
    double nextAttempt = 0;
    int failedAttempts = 0;
    double pingInterval = kDefaultPingIntervalSeconds;
    double pingTimeout = kDefaultPingTimeoutSeconds;
    // When the last ping was sent; until the first one, when the greeting came.
    double lastPing = 0;
    bool awaitingPong = false;
    // Runs on across reconnections, so no two requests of this client share an id.
    std::int64_t nextAckId = 0;
    std::map<std::int64_t, Handler> acks;
    std::map<std::string, Handler, std::less<>> handlers;
    std::minstd_rand jitter{std::random_device{}()};

    Impl(Client& client, ClientOptions chosen) : owner(client), options(std::move(chosen)) {}

    static double Now() { return Clock::MonotonicSeconds(); }

    void Start() {
        link = std::make_shared<Link>(io);
        link->ws.read_message_max(options.maxMessageBytes);
        stage = Stage::Connecting;
        // One limit for the lookup, the connection, the handshake and the greeting together, as
        // the stage stays Connecting through all of them.
        attemptStarted = Now();
        // The handler's copy keeps the old link allocated, so a new link cannot get the same
        // address and be taken for it.
        auto current = link;
        link->resolver.async_resolve(options.host, std::to_string(options.port),
                                     [this, current](const ErrorCode& error, tcp::resolver::results_type found) {
                                         if (current != link) return;
                                         if (error) return Fail("the server's name was not found");
                                         Dial(current, found);
                                     });
    }

    void Dial(const std::shared_ptr<Link>& current, const tcp::resolver::results_type& found) {
        beast::get_lowest_layer(current->ws)
            .async_connect(found, [this, current](const ErrorCode& error, const tcp::endpoint&) {
                if (current != link) return;
                if (error) return Fail("the server did not answer");
                // Frames are small and often follow one another: none should wait for the last one's acknowledgement.
                ErrorCode ignored;
                beast::get_lowest_layer(current->ws).socket().set_option(tcp::no_delay(true), ignored);
                const std::string host = options.host + ":" + std::to_string(options.port);
                current->ws.async_handshake(host, options.path + kQuery, [this, current](const ErrorCode& failure) {
                    if (current != link) return;
                    if (failure) return Fail("the server refused the websocket");
                    current->dialling = false;
                    Read(current);
                });
            });
    }

    void Read(const std::shared_ptr<Link>& current) {
        current->ws.async_read(current->incoming, [this, current](const ErrorCode& error, std::size_t) {
            if (current != link) return;
            if (error) return Fail("the connection was lost");
            const bool text = current->ws.got_text();
            // Copied out because the buffer has to be emptied before the next read, while Receive
            // works on a view of the text.
            std::string frame = beast::buffers_to_string(current->incoming.data());
            current->incoming.consume(current->incoming.size());
            if (text) {
                Receive(frame);
            } else {
                Log::Warning("Game server: a binary frame was ignored");
            }
            // Receive may have ended the connection, or a handler it called may have closed the
            // client; reading goes on only if this link is still the current one.
            if (current == link) Read(current);
        });
    }

    void Receive(std::string_view frame) {
        if (frame.empty()) return Malformed();
        // The first character is the packet's type and the rest its content.
        switch (static_cast<EnginePacket>(frame[0])) {
            case EnginePacket::Open:
                return Greeted(frame.substr(1));
            case EnginePacket::Pong:
                awaitingPong = false;
                return;
            case EnginePacket::Ping:
                Send(std::string(1, static_cast<char>(EnginePacket::Pong)));
                return;
            case EnginePacket::Close:
                return Fail("the server closed the connection");
            case EnginePacket::Noop:
                return;
            case EnginePacket::Message:
                return Message(frame.substr(1));
            default:
                return Malformed();
        }
    }

    void Greeted(std::string_view text) {
        // The greeting opens a connection once; another would take an open one back to waiting for its namespace,
        // and its loss would then go unreported.
        if (stage != Stage::Connecting) return Malformed();
        const std::optional<Json> greeting = Json::TryParse(text);
        if (!greeting || !greeting->IsObject()) return Malformed();
        const Heartbeat heartbeat = ReadHeartbeat(*greeting);
        pingInterval = heartbeat.intervalSeconds;
        pingTimeout = heartbeat.timeoutSeconds;
        stage = Stage::Greeted;
        // The heartbeat counts from the greeting, so the first ping is due one interval later.
        lastPing = Now();
        awaitingPong = false;
    }

    void Message(std::string_view text) {
        const std::optional<Packet> packet = DecodePacket(text);
        if (!packet) return Malformed();
        if (packet->space != "/") return;
        switch (packet->type) {
            case PacketType::Connect:
                // A repeated Connect is ignored, so Connected is raised once for each connection.
                if (stage != Stage::Greeted) return;
                stage = Stage::Open;
                // Reset here and not at the greeting: a server that greets and then drops the
                // connection still makes the waits grow.
                failedAttempts = 0;
                // The stage is already Open, so a listener can call Emit at once.
                owner.Connected.Raise();
                return;
            case PacketType::Disconnect:
                return Fail("the server ended the connection");
            case PacketType::Error:
                return Fail("the server reported an error");
            case PacketType::Event: {
                // The first element is the event's name and the handler gets the others: ["move",
                // 1, 2] calls the handler of "move" with [1, 2].
                const Json::Array& data = packet->data.AsArray();
                const auto found = handlers.find(data[0].AsText());
                if (found == handlers.end()) return;
                const Handler handler = found->second;  // It may replace itself.
                Guarded("server event", [&] { handler(Json::Array(data.begin() + 1, data.end())); });
                return;
            }
            case PacketType::Ack: {
                const auto found = acks.find(*packet->id);
                if (found == acks.end()) return;
                // Taken out of the map before the call: a second reply with the same id finds
                // nothing, and the handler may call Emit, or Close, which clears the map, while it
                // runs.
                const Handler handler = std::move(found->second);
                acks.erase(found);
                Guarded("server reply", [&] { handler(packet->data.AsArray()); });
                return;
            }
            default:
                return;
        }
    }

    void Malformed() { Log::Warning("Game server: a malformed frame was ignored"); }

    void Send(std::string frame) {
        // Without a link the frame is dropped, not kept for the next connection.
        if (!link) return;
        link->outbox.push_back(std::move(frame));
        Write(link);
    }

    void Write(const std::shared_ptr<Link>& current) {
        // A websocket stream allows one write at a time. Later frames wait in the outbox, and the
        // completion handler sends the next, which keeps their order.
        if (current->writing || current->outbox.empty()) return;
        current->writing = true;
        current->ws.text(true);
        // The buffer only points at the front string, so that string stays queued until the
        // handler pops it. Adding to the back of a deque leaves references to its other elements
        // valid.
        current->ws.async_write(asio::buffer(current->outbox.front()),
                                [this, current](const ErrorCode& error, std::size_t) {
                                    current->writing = false;
                                    current->outbox.pop_front();
                                    if (current != link) return;
                                    if (error) return Fail("the connection was lost");
                                    Write(current);
                                });
    }

    // Ends the attempt or the connection and schedules the next attempt.
    void Fail(std::string_view why) {
        // Noted before the stage changes, as Disconnected is raised only for a connection that had
        // become Open; a failed attempt raises Failed alone.
        const bool wasOpen = stage == Stage::Open;
        Drop();
        stage = Stage::Waiting;
        // The delay is worked out before the count goes up, so the first wait is based on
        // reconnectFirstSeconds itself.
        nextAttempt = Now() + NextDelay();
        ++failedAttempts;
        // Raised after the new state is complete: a listener sees Waiting, and may call Close to
        // stop further attempts.
        owner.Failed.Raise(why);
        if (wasOpen) owner.Disconnected.Raise();
    }

    // Closes the TCP socket without a websocket closing handshake; frames still in the outbox are
    // lost. Pending operations complete with an error in a later Pump, where their handlers find
    // that the link is no longer theirs. Waiting reply handlers are discarded without being
    // called.
    void Drop() {
        if (link) {
            ErrorCode ignored;
            link->resolver.cancel();
            beast::get_lowest_layer(link->ws).socket().close(ignored);
        }
        link.reset();
        acks.clear();
    }

    double NextDelay() {
        // With a first delay of 1 s, a variation of 0.5 and two failures behind it, the delay is 4
        // s, moved by up to 2 s either way, so 2 to 6 s. The limit is applied last, so the
        // variation cannot exceed it. The cap of 30 keeps the power bounded.
        double delay = options.reconnectFirstSeconds * std::pow(2.0, std::min(failedAttempts, 30));
        const double deviation = std::uniform_real_distribution<double>(0, options.reconnectVariation)(jitter) * delay;
        delay += (jitter() & 1) ? deviation : -deviation;
        return std::clamp(delay, 0.0, options.reconnectLongestSeconds);
    }

    void CheckTimes() {
        const double now = Now();
        switch (stage) {
            case Stage::Connecting:
                if (now - attemptStarted > options.connectTimeoutSeconds) Fail("the server did not answer in time");
                return;
            case Stage::Greeted:
            case Stage::Open:
                // Both times count from the sending of the last ping. With an interval of 25 s and
                // a timeout of 5 s, a ping sent at 100 s fails the connection at the first check
                // after 105 s if no pong came; otherwise the next ping is due at 125 s.
                if (awaitingPong && now - lastPing > pingTimeout) return Fail("the server stopped answering");
                if (!awaitingPong && now - lastPing >= pingInterval) {
                    lastPing = now;
                    awaitingPong = true;
                    Send(std::string(1, static_cast<char>(EnginePacket::Ping)));
                }
                return;
            case Stage::Waiting:
                if (now >= nextAttempt) Start();
                return;
            case Stage::Idle:
                return;
        }
    }

    void Pump() {
        // A context that has run out of work stays stopped, and poll_one would then run nothing,
        // even for an attempt started later.
        io.restart();
        for (std::size_t handled = 0; handled < kMaxHandlersAPoll && io.poll_one() > 0; ++handled) {
        }
    }
};

Client::Client(ClientOptions options) : impl_(std::make_unique<Impl>(*this, std::move(options))) {}

Client::~Client() {
    // Raises no event, unlike Close; handlers still pending are destroyed with the context, not
    // run.
    impl_->Drop();
}

void Client::Connect() {
    // During an attempt, a connection or a wait this does nothing, so calling it again does not
    // shorten the delay.
    if (impl_->stage != Stage::Idle) return;
    impl_->failedAttempts = 0;
    impl_->Start();
}

void Client::Close() {
    const bool wasOpen = impl_->stage == Stage::Open;
    impl_->Drop();
    impl_->stage = Stage::Idle;
    // Runs the handlers of the operations just cancelled, so that they let go of the old link
    // without waiting for another Poll.
    impl_->Pump();
    if (wasOpen) Disconnected.Raise();
}

void Client::Poll() {
    // Before the times are checked, so a pong that arrived during a long frame can be handled
    // before the timeout is judged.
    impl_->Pump();
    impl_->CheckTimes();
}

bool Client::IsOpen() const {
    return impl_->stage == Stage::Open;
}

bool Client::Settled() const {
    const std::shared_ptr<Link>& link = impl_->link;
    if (!link) return true;
    // Flush looks only at the outbox and the write in progress; this goes on to ask what the
    // system still holds, and does not wait.
    if (link->dialling || link->writing || !link->outbox.empty()) return false;
    return Carried(beast::get_lowest_layer(link->ws).socket());
}

void Client::On(std::string event, Handler handler) {
    // One handler for each event: a later one replaces the earlier.
    impl_->handlers[std::move(event)] = std::move(handler);
}

bool Client::Emit(std::string_view event, Json argument) {
    if (!IsOpen()) return false;
    impl_->Send(EncodeEvent(event, {std::move(argument)}));
    return true;
}

bool Client::Emit(std::string_view event, Json argument, Handler acknowledged) {
    if (!IsOpen()) return false;
    const std::int64_t id = impl_->nextAckId++;
    // Kept until the reply comes or the link is dropped; in the second case it is never called.
    // The true returned below means that the frame was queued, not that it arrived.
    impl_->acks[id] = std::move(acknowledged);
    impl_->Send(EncodeEvent(event, {std::move(argument)}, id));
    return true;
}

bool Client::Flush(double seconds) {
    using namespace std::chrono;
    const auto end = steady_clock::now() + duration_cast<steady_clock::duration>(duration<double>(seconds));
    while (true) {
        // Runs at least once, even with no time given. The heartbeat and the reconnection are not
        // served here, as only Poll checks the times.
        impl_->Pump();
        const auto& link = impl_->link;
        // An empty outbox is not enough while a write is in progress. True says nothing of the
        // server having the frames, which may still be in the system's buffers.
        if (!link || (link->outbox.empty() && !link->writing)) return !link || link->outbox.empty();
        if (steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(milliseconds(1));
    }
}

}  // namespace dravelin::socket_io
