/*
 * Drives one websocket from a single thread: the asynchronous reads, writes and handshake make
 * progress only while Until polls the server and the io_context in turn. Connect starts a chain of
 * reads that renews itself, and its handler records frames, pongs and the end of the connection in
 * Impl. Send and Pinged build on that state, so Connect must come first: closed starts as true,
 * and Send refuses while it is.
 */
#include <utility>
// Boost 1.74 needs <utility> before its own headers.
#include "wire_client.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <optional>

#include "fuzz_target.h"

namespace dravelin::fuzz {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;

constexpr auto kPatience = std::chrono::seconds(5);

}  // namespace

struct WireClient::Impl {
    std::function<void()> pollServer;
    asio::io_context io;
    std::optional<beast::websocket::stream<tcp::socket>> ws;
    beast::flat_buffer buffer;
    std::vector<std::string> received;
    int pongs = 0;
    bool closed = true;

    void Read() {
        // One read is pending at a time, and its handler starts the next. An error marks the
        // connection closed and ends the chain.
        ws->async_read(buffer, [this](beast::error_code error, std::size_t) {
            if (error) {
                closed = true;
                return;
            }
            std::string frame = beast::buffers_to_string(buffer.data());
            // async_read appends to the buffer, so without this the next frame would arrive with
            // the old one in front of it.
            buffer.consume(buffer.size());
            if (frame == "3probe") ++pongs;
            received.push_back(std::move(frame));
            Read();
        });
    }
};

WireClient::WireClient(std::function<void()> pollServer) : impl_(std::make_unique<Impl>()) {
    impl_->pollServer = std::move(pollServer);
}

WireClient::~WireClient() = default;

void WireClient::Connect(int port) {
    Impl& d = *impl_;
    d.ws.emplace(d.io);
    d.closed = false;
    d.received.clear();
    // libFuzzer's timer interrupts a blocking call now and then; that is no fault of the server's.
    beast::error_code error;
    do {
        // An interrupted attempt leaves the socket open; closing it gives the next attempt a new
        // one.
        d.ws->next_layer().close(error);
        d.ws->next_layer().connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)}, error);
    } while (error == asio::error::interrupted);
    if (error) Fail("the server did not take a connection");
    // Small frames one after another: without this each waits for the last one's acknowledgement.
    d.ws->next_layer().set_option(tcp::no_delay(true));
    bool upgraded = false;
    d.ws->async_handshake("127.0.0.1", "/socket.io/?EIO=3&transport=websocket", [&](beast::error_code failure) {
        upgraded = true;
        d.closed = bool(failure);
    });
    // False here means no answer in time; an answer that was an error shows in closed instead.
    if (!Until([&] { return upgraded; })) Fail("the server did not take a websocket");
    if (d.closed) Fail("the server refused a websocket");
    d.Read();
}

bool WireClient::Closed() const {
    return impl_->closed;
}

bool WireClient::Send(std::string_view frame) {
    Impl& d = *impl_;
    if (d.closed) return false;
    bool sent = false;
    bool failed = false;
    d.ws->text(true);
    d.ws->async_write(asio::buffer(frame), [&](beast::error_code error, std::size_t) {
        sent = true;
        failed = bool(error);
    });
    // The write's handler refers to this frame: it must have run, one way or the other, before the frame goes.
    Until([&] { return sent; });
    if (!sent) Fail("a write to the server never ended");
    return !failed;
}

bool WireClient::Until(const std::function<bool()>& condition) {
    Impl& d = *impl_;
    const auto end = std::chrono::steady_clock::now() + kPatience;
    // The condition is tested first, so one that already holds costs no poll.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        d.pollServer();
        d.io.poll();
        // poll stops the context when it runs out of work, and a stopped context runs no handlers
        // until it is restarted.
        d.io.restart();
    }
    return true;
}

int WireClient::Pongs() const {
    return impl_->pongs;
}

bool WireClient::Pinged() {
    // Counted before sending, since pongs carries over between connections: with 3 so far, only a
    // fourth will do.
    const int pongs = Pongs();
    return Send("2probe") && Until([&] { return Pongs() > pongs || Closed(); }) && !Closed();
}

const std::vector<std::string>& WireClient::Received() const {
    return impl_->received;
}

}  // namespace dravelin::fuzz
