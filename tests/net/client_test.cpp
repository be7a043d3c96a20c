/*
 * Runs the Socket.IO client and server against each other, and each against a hand-written
 * WebSocket peer, over real local connections. Client and Server make progress when polled, so a
 * test drives them from its own thread with a poll lambda given to Await, and leaving one side out
 * of the lambda holds that side still. Hand-written peers use blocking calls and therefore run on
 * threads of their own, which are joined before their results are read. Handlers run during
 * polling and capture the test's locals by reference, so those locals need no locks.
 */
#include <utility>
// Boost 1.74 needs <utility> before its own headers.
#include "net/socket_io/client.h"

#include <gtest/gtest.h>

#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/time.h"
#include "net/socket_io/server.h"
#include "support/harness.h"

namespace dravelin::socket_io {
namespace {

// Real sockets under a virtual clock: give the system a moment between frames.
bool Await(const std::function<void()>& poll, const std::function<bool()>& condition, double seconds = 10) {
    // Polls before it looks at the condition, so even a condition that already holds costs one
    // round. The sleep is real time in which the system can carry bytes across. The result is
    // false when the given seconds run out first.
    return test::RunUntil(
        [&] {
            poll();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            return condition();
        },
        seconds);
}

// Answers "ECHO" with its argument and counts what else arrives.
struct EchoServer {
    // The handlers capture this, so the object has to stay where it was built. Tests keep it as a
    // local or behind a unique_ptr.
    explicit EchoServer(ServerOptions options = {}) {
        ServerHandlers handlers;
        handlers.opened = [this](ConnectionId id) {
            ++opened;
            server->Emit(id, "HELLO", Json::Parse(R"({"jwt":"t"})"));
        };
        handlers.closed = [this](ConnectionId) { ++closed; };
        handlers.event = [this](ConnectionId id, const std::string& event, const Json::Array& arguments,
                                std::optional<std::int64_t> ackId) {
            // Only an "ECHO" that carries an ack id is answered, and it must have at least one
            // argument. Another event with an ack id is neither answered nor recorded.
            if (event == "ECHO" && ackId) server->Ack(id, *ackId, arguments.at(0));
            if (!ackId) unacknowledged.push_back(event);
        };
        // The server is built once its handlers are complete. They reach it through the optional,
        // which is filled by the time polling raises an event.
        server.emplace(options, std::move(handlers));
    }
    std::optional<Server> server;
    int opened = 0;
    int closed = 0;
    std::vector<std::string> unacknowledged;
};

ClientOptions To(int port) {
    ClientOptions options;
    options.port = port;
    return options;
}

TEST(Client, EmitsAndHearsTheServer) {
    EchoServer echo;
    Client client(To(echo.server->Port()));
    int connected = 0;
    Json hello;
    client.Connected.Subscribe([&] { ++connected; });
    // Subscribed before Connect because the server emits HELLO as soon as a connection opens; a
    // later handler could miss it.
    client.On("HELLO", [&](const Json::Array& arguments) { hello = arguments.at(0); });
    EXPECT_FALSE(client.Emit("ECHO", Json(1), [](const Json::Array&) {})) << "nothing goes before the greeting";

    client.Connect();
    auto poll = [&] {
        echo.server->Poll();
        client.Poll();
    };
    ASSERT_TRUE(Await(poll, [&] { return client.IsOpen() && !hello.IsNull(); }));
    EXPECT_EQ(connected, 1);
    EXPECT_EQ(hello["jwt"], Json("t"));

    std::vector<Json> replies;
    for (int i = 0; i < 3; ++i) {
        // For i = 1 the text is {"n":1,"none":null}. The three requests go out before the server
        // is polled again, so they are outstanding together and the replies have to be matched by
        // ack id.
        ASSERT_TRUE(client.Emit("ECHO", Json::Parse(R"({"n":)" + std::to_string(i) + R"(,"none":null})"),
                                [&](const Json::Array& arguments) { replies.push_back(arguments.at(0)); }));
    }
    // Without a callback the event carries no ack id, so the server records it in unacknowledged
    // instead of answering.
    ASSERT_TRUE(client.Emit("NOTE", Json()));
    ASSERT_TRUE(Await(poll, [&] { return replies.size() == 3 && echo.unacknowledged.size() == 1; }));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(replies[i]["n"], Json(i)) << "each reply reaches its own request";
    EXPECT_TRUE(replies[0].Find("none")) << "nulls travel";
    EXPECT_EQ(echo.unacknowledged[0], "NOTE");
}

TEST(Client, WhatIsEmittedAtQuitIsSentBeforeTheClientGoes) {
    EchoServer echo;
    {
        Client client(To(echo.server->Port()));
        client.Connect();
        ASSERT_TRUE(Await(
            [&] {
                echo.server->Poll();
                client.Poll();
            },
            [&] { return client.IsOpen(); }));
        for (int i = 0; i < 50; ++i) client.Emit("NOTE", Json(std::string(4096, 'q')));
        // The server isn't polled here, so a true result means that the client has handed
        // everything over, not that it was read. The texts alone come to 50 × 4096 = 204,800
        // bytes.
        EXPECT_TRUE(client.Flush(1.0));
    }
    // The client is already destroyed. Its closing must not discard what the server hasn't read
    // yet, so all 50 events still have to arrive.
    EXPECT_TRUE(Await([&] { echo.server->Poll(); }, [&] { return echo.unacknowledged.size() == 50; }));
}

// What a virtual clock waits for before it lets time pass.
TEST(Client, IsSettledOnlyWhileNothingIsOnItsWay) {
    EchoServer echo;
    Client client(To(echo.server->Port()));
    EXPECT_TRUE(client.Settled()) << "no attempt yet";
    client.Connect();
    EXPECT_FALSE(client.Settled()) << "dialling";
    auto poll = [&] {
        echo.server->Poll();
        client.Poll();
    };
    ASSERT_TRUE(Await(poll, [&] { return client.IsOpen() && client.Settled(); }));

    bool replied = false;
    client.Emit("ECHO", Json(1), [&](const Json::Array&) { replied = true; });
    EXPECT_FALSE(client.Settled()) << "being written";
    // Only the client is polled, so no reply can exist yet. Settled therefore turns true once the
    // request is written, even though its callback is still waiting.
    ASSERT_TRUE(Await([&] { client.Poll(); }, [&] { return client.Settled(); })) << "the server's system took it";
    // Now only the server is polled. Settled has to notice the arrived reply without a client
    // Poll; a virtual clock that relied on it would otherwise run on past a waiting message.
    ASSERT_TRUE(Await([&] { echo.server->Poll(); }, [&] { return !client.Settled(); })) << "the reply lies unread";
    EXPECT_FALSE(replied);
    ASSERT_TRUE(Await([&] { client.Poll(); }, [&] { return replied && client.Settled(); }));
}

TEST(Client, ReconnectsWhenTheServerComesBack) {
    auto echo = std::make_unique<EchoServer>();
    // The port is remembered because the second server must listen where the client keeps trying.
    const int port = echo->server->Port();
    Client client(To(port));
    int connected = 0, disconnected = 0;
    client.Connected.Subscribe([&] { ++connected; });
    client.Disconnected.Subscribe([&] { ++disconnected; });
    client.Connect();
    auto poll = [&] {
        // The lambda sees echo by reference and skips it while the server is gone, so one lambda
        // serves the whole test.
        if (echo) echo->server->Poll();
        client.Poll();
    };
    ASSERT_TRUE(Await(poll, [&] { return connected == 1; }));

    echo.reset();
    ASSERT_TRUE(Await(poll, [&] { return disconnected == 1; }));
    EXPECT_FALSE(client.Emit("ECHO", Json(), [](const Json::Array&) {}));
    test::RunSeconds(5);  // Attempts fail meanwhile; the delay between them stays short.

    ServerOptions same;
    same.port = port;
    echo = std::make_unique<EchoServer>(same);
    // Measured from the server's return. After five seconds of failed attempts, a delay that kept
    // growing would overshoot the one second allowed here.
    const double back = Time::RealNow();
    ASSERT_TRUE(Await(poll, [&] { return connected == 2; }));
    EXPECT_LT(Time::RealNow() - back, 1.0) << "no attempt waits longer than half a second and a bit";

    bool answered = false;
    // An open connection isn't enough: a request and its acknowledgement must also work on the new
    // one.
    client.Emit("ECHO", Json(1), [&](const Json::Array&) { answered = true; });
    EXPECT_TRUE(Await(poll, [&] { return answered; }));
}

TEST(Client, HeartbeatsKeepAQuietConnection) {
    ServerOptions options;
    // One second between pings and one for the answer: a peer that stayed mute would be overdue
    // after about two seconds, well within the ten that the test waits.
    options.pingIntervalSeconds = 1;
    options.pingTimeoutSeconds = 1;
    EchoServer echo(options);
    Client client(To(echo.server->Port()));
    client.Connect();
    auto poll = [&] {
        echo.server->Poll();
        client.Poll();
    };
    ASSERT_TRUE(Await(poll, [&] { return client.IsOpen(); }));
    // The condition is never true, so this just polls for the full ten seconds. Its false result
    // is expected and not checked.
    Await(
        poll, [] { return false; }, 10);
    EXPECT_TRUE(client.IsOpen());
    EXPECT_EQ(echo.closed, 0);
}

TEST(Client, OversizedAndSilentPeersAreDroppedAndTheOthersCarryOn) {
    ServerOptions options;
    // The message sent later holds 2048 characters, twice this limit, while the request of the
    // other client stays far below it.
    options.maxMessageBytes = 1024;
    options.upgradeTimeoutSeconds = 2;
    EchoServer echo(options);
    Client big(To(echo.server->Port()));
    Client good(To(echo.server->Port()));
    big.Connect();
    good.Connect();

    // A connection that never says a word.
    boost::asio::io_context io;
    boost::asio::ip::tcp::socket silent(io);
    // This blocking connect can run on the polling thread: the system completes a TCP connection
    // to a listening port before the server accepts it.
    silent.connect({boost::asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(echo.server->Port())});

    auto poll = [&] {
        echo.server->Poll();
        big.Poll();
        good.Poll();
    };
    ASSERT_TRUE(Await(poll, [&] { return big.IsOpen() && good.IsOpen(); }));
    // The silent socket counts as a connection although it has not been through the WebSocket
    // upgrade.
    EXPECT_EQ(echo.server->ConnectionCount(), 3u);

    big.Emit("ECHO", Json(std::string(2048, 'x')), [](const Json::Array&) {});
    ASSERT_TRUE(Await(poll, [&] { return echo.closed == 1; }));
    big.Close();  // It would come back by itself.
    // With the big client closed and the silent one past its two seconds for the upgrade, only the
    // good client's connection is left.
    ASSERT_TRUE(Await(poll, [&] { return echo.server->ConnectionCount() == 1; })) << "the silent connection goes too";

    bool answered = false;
    good.Emit("ECHO", Json(1), [&](const Json::Array&) { answered = true; });
    EXPECT_TRUE(Await(poll, [&] { return answered; }));
}

TEST(Server, APeerThatSendsWhatIsNoPacketIsDropped) {
    namespace beast = boost::beast;
    // Four ways to be wrong: an event whose body is an object instead of an array, a message of
    // unknown kind, an unknown packet type, and an event whose JSON breaks off.
    const char* frames[] = {R"(42{"not":"an array"})", "4x", "9", R"(42["ECHO",)"};
    EchoServer echo;
    Client good(To(echo.server->Port()));
    good.Connect();
    auto poll = [&] {
        echo.server->Poll();
        good.Poll();
    };
    const int port = echo.server->Port();
    for (const char* frame : frames) {
        SCOPED_TRACE(frame);
        // Taken anew for each frame, so that every bad peer has to add exactly one closed
        // connection.
        const int closed = echo.closed;
        bool ended = false;
        // Blocking calls need a thread of their own while this one polls the server.
        std::thread raw([&] {
            boost::asio::io_context io;
            beast::websocket::stream<boost::asio::ip::tcp::socket> ws(io);
            ws.next_layer().connect({boost::asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)});
            ws.handshake("127.0.0.1", "/socket.io/?EIO=3&transport=websocket");
            ws.write(boost::asio::buffer(std::string(frame)));
            beast::flat_buffer buffer;
            beast::error_code error;
            while (!error) ws.read(buffer, error);  // The greeting, then the end.
            ended = true;
        });
        // An EXPECT and not an ASSERT: leaving the test here would destroy a thread that is still
        // joinable, which terminates the program.
        EXPECT_TRUE(Await(poll, [&] { return echo.closed == closed + 1; }));
        raw.join();
        // The flag is a plain bool. Reading it is sound only after join, which orders the thread's
        // write before this read.
        EXPECT_TRUE(ended);
    }
    bool answered = false;
    // The well-behaved client shared the server with the bad peers and must still get its answer.
    ASSERT_TRUE(Await(poll, [&] { return good.IsOpen(); }));
    good.Emit("ECHO", Json(1), [&](const Json::Array&) { answered = true; });
    EXPECT_TRUE(Await(poll, [&] { return answered; }));
}

// A peer that keeps asking and never reads would hold ever more of the server's memory in replies.
TEST(Server, AClientThatDoesNotReadItsRepliesIsDroppedAndTheOthersCarryOn) {
    namespace beast = boost::beast;
    ServerOptions options;
    // 256 << 10 is 262,144 bytes, which about five unread replies of 60 KiB already exceed.
    options.maxQueuedBytes = 256 << 10;
    EchoServer echo(options);
    const int port = echo.server->Port();
    std::atomic<bool> done = false;
    std::thread greedy([&] {
        boost::asio::io_context io;
        beast::websocket::stream<boost::asio::ip::tcp::socket> ws(io);
        ws.next_layer().connect({boost::asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)});
        ws.handshake("127.0.0.1", "/socket.io/?EIO=3&transport=websocket");
        // Pings are answered with what they carry: far more than the kernel's buffers and the allowance together.
        const std::string ping = "2" + std::string(60 << 10, 'p');
        beast::error_code error;
        // Ends early when a write fails or the test is done. Afterwards the thread keeps its
        // socket open until done is set, so a rise in closed comes from the server dropping it and
        // not from the client leaving.
        for (int sent = 0; sent < 400 && !error && !done; ++sent) ws.write(boost::asio::buffer(ping), error);
        while (!done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    Client good(To(port));
    good.Connect();
    auto poll = [&] {
        echo.server->Poll();
        good.Poll();
    };
    EXPECT_TRUE(Await(
        poll, [&] { return echo.closed == 1; }, 30))
        << "the greedy client was not dropped";
    // Has to come before join, since the thread waits for this flag even after its connection has
    // failed.
    done = true;
    greedy.join();
    bool answered = false;
    ASSERT_TRUE(Await(poll, [&] { return good.IsOpen(); }));
    good.Emit("ECHO", Json(1), [&](const Json::Array&) { answered = true; });
    EXPECT_TRUE(Await(poll, [&] { return answered; }));
    // Still one: the good client was not dropped along with the greedy one.
    EXPECT_EQ(echo.closed, 1);
}

// A client that sends without pause: each poll of the server takes in a bounded share of it and returns, and another
// client's request is answered meanwhile.
TEST(Server, AClientThatNeverStopsSendingDoesNotHoldUpThePoll) {
    namespace beast = boost::beast;
    EchoServer echo;
    const int port = echo.server->Port();
    std::atomic<bool> stop = false;
    std::thread flood([&] {
        boost::asio::io_context io;
        beast::websocket::stream<boost::asio::ip::tcp::socket> ws(io);
        ws.next_layer().connect({boost::asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)});
        ws.handshake("127.0.0.1", "/socket.io/?EIO=3&transport=websocket");
        beast::error_code error;
        while (!stop && !error) ws.write(boost::asio::buffer(std::string(R"(42["FLOOD"])")), error);
    });
    Client good(To(port));
    good.Connect();
    // Measuring starts only when flood events are really arriving and the other client is open.
    ASSERT_TRUE(Await(
        [&] {
            echo.server->Poll();
            good.Poll();
        },
        [&] { return good.IsOpen() && !echo.unacknowledged.empty(); }));

    std::size_t most = 0;
    bool answered = false;
    good.Emit("ECHO", Json(1), [&](const Json::Array&) { answered = true; });
    for (int frame = 0; frame < 30; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // FLOOD carries no ack id, so the growth of unacknowledged across one Poll is the number
        // of flood events that this poll took in. The good client's ECHO has an ack id and doesn't
        // count.
        const std::size_t before = echo.unacknowledged.size();
        echo.server->Poll();
        most = std::max(most, echo.unacknowledged.size() - before);
        good.Poll();
    }
    stop = true;
    flood.join();
    EXPECT_TRUE(answered);
    // The lower bound shows that the flood was running while it was measured; without it, the
    // upper bound could pass on an idle connection.
    EXPECT_GT(most, 0u);
    EXPECT_LE(most, 1024u);
}

// A server that speaks the protocol badly: it greets, then sends frames that are not packets, then a good event.
TEST(Client, MalformedFramesAreLoggedAndIgnored) {
    namespace beast = boost::beast;
    boost::asio::io_context io;
    // Port 0 lets the system pick a free port, which is read back below. The acceptor already
    // listens before the thread starts, so the client may connect before accept is called.
    boost::asio::ip::tcp::acceptor acceptor(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
    const int port = acceptor.local_endpoint().port();
    std::thread peer([&] {
        beast::websocket::stream<boost::asio::ip::tcp::socket> ws(acceptor.accept());
        ws.accept();
        // The first two frames open the connection and the last is a good event. Between them come
        // an empty frame, unknown types, a body that is no array, JSON that breaks off, and an
        // acknowledgement with id 12 that no request is waiting for.
        const char* frames[] = {R"(0{"sid":"1","pingInterval":25000,"pingTimeout":5000})",
                                "40",
                                "",
                                "9",
                                "4x",
                                R"(42{"not":"an array"})",
                                R"(42["HELLO",)",
                                R"(4312[{"status":1}])",
                                R"(42["HELLO",{"jwt":"fine"}])"};
        for (const char* frame : frames) ws.write(boost::asio::buffer(std::string(frame)));
        ws.binary(true);
        // This binary frame follows the good event, so the test may finish without the client
        // having read it.
        ws.write(boost::asio::buffer(std::string("\x04\x01")));
        beast::flat_buffer buffer;
        beast::error_code ignored;
        ws.read(buffer, ignored);  // Until the client goes.
    });

    test::LogCapture log;
    Json hello;
    {
        // The client lives in an inner scope so that it is gone before join. The peer's last read
        // ends only with the connection, and joining earlier would wait forever.
        Client client(To(port));
        client.On("HELLO", [&](const Json::Array& arguments) { hello = arguments.at(0); });
        client.Connect();
        // Frames arrive in order, so once this event is heard, the malformed ones before it have
        // been dealt with.
        EXPECT_TRUE(Await([&] { client.Poll(); }, [&] { return !hello.IsNull(); }));
        EXPECT_TRUE(client.IsOpen());
    }
    peer.join();
    EXPECT_EQ(hello["jwt"], Json("fine"));
    // A lower bound, since not every odd frame above has to be logged with this text.
    EXPECT_GE(log.Count("malformed frame was ignored"), 4);
}

// A server that greets again on an open connection, then drops it: the connection stays open until it is lost, and
// its loss is reported once, so that whatever waited on it can give up.
TEST(Client, ASecondGreetingLeavesAnOpenConnectionOpen) {
    namespace beast = boost::beast;
    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor acceptor(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
    const int port = acceptor.local_endpoint().port();
    std::atomic<bool> drop = false;
    std::thread peer([&] {
        beast::websocket::stream<boost::asio::ip::tcp::socket> ws(acceptor.accept());
        ws.accept();
        const char* greeting = R"(0{"sid":"1","pingInterval":25000,"pingTimeout":5000})";
        // HELLO comes after the second greeting, so hearing it proves that the client has already
        // taken that greeting in.
        for (const char* frame : {greeting, "40", greeting, R"(42["HELLO",{}])"}) {
            ws.write(boost::asio::buffer(std::string(frame)));
        }
        while (!drop) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The thread ends right after this close packet and its socket goes too. The client can
        // thus learn of the loss in two ways but must report it once.
        ws.write(boost::asio::buffer(std::string("1")));
    });

    Client client(To(port));
    int connected = 0;
    int disconnected = 0;
    bool hello = false;
    client.Connected.Subscribe([&] { ++connected; });
    client.Disconnected.Subscribe([&] { ++disconnected; });
    client.On("HELLO", [&](const Json::Array&) { hello = true; });
    client.Connect();
    EXPECT_TRUE(Await([&] { client.Poll(); }, [&] { return hello; }));
    EXPECT_TRUE(client.IsOpen());
    // Set only after IsOpen was checked; until then the peer holds the connection, so the check
    // can't catch it already closing.
    drop = true;
    EXPECT_TRUE(Await([&] { client.Poll(); }, [&] { return disconnected > 0; }));
    peer.join();
    // The second greeting must not raise Connected again.
    EXPECT_EQ(connected, 1);
    EXPECT_EQ(disconnected, 1);
}

// A server that sends without pause: each poll takes in a bounded share of it and returns, and the connection carries
// on.
TEST(Client, AServerThatNeverStopsSendingDoesNotHoldUpAFrame) {
    namespace beast = boost::beast;
    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor acceptor(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
    const int port = acceptor.local_endpoint().port();
    std::atomic<bool> stop = false;
    std::thread peer([&] {
        beast::websocket::stream<boost::asio::ip::tcp::socket> ws(acceptor.accept());
        ws.accept();
        for (const char* frame : {R"(0{"sid":"1","pingInterval":25000,"pingTimeout":5000})", "40"}) {
            ws.write(boost::asio::buffer(std::string(frame)));
        }
        beast::error_code error;
        while (!stop && !error) ws.write(boost::asio::buffer(std::string(R"(42["FLOOD",{}])")), error);
    });

    int heard = 0;
    int most = 0;
    {
        Client client(To(port));
        client.On("FLOOD", [&](const Json::Array&) { ++heard; });
        client.Connect();
        EXPECT_TRUE(Await([&] { client.Poll(); }, [&] { return heard > 0; }));
        for (int frame = 0; frame < 30; ++frame) {
            // Real time for the flood to pile up, so that the single Poll below has more waiting
            // than it should take.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const int before = heard;
            client.Poll();
            // The handler runs inside Poll, so the difference is what this one call delivered.
            most = std::max(most, heard - before);
        }
        EXPECT_TRUE(client.IsOpen());
        // Set before the client goes out of scope. A write held up by full buffers can't see the
        // flag, but it fails once the client's connection is gone, and so the join below returns.
        stop = true;
    }
    peer.join();
    EXPECT_GT(most, 0);
    EXPECT_LE(most, 256);
}

}  // namespace
}  // namespace dravelin::socket_io
