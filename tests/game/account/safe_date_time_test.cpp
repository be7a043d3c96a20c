/*
 * Checks a clock that takes its time from the game server, falls back to a UDP time server and
 * otherwise keeps the time it had. FakeServer holds the reply handlers passed to getServerTime
 * until a test calls Answer, while Responder answers real datagrams from a thread of its own, so a
 * test decides what each source says and when. SafeDateTime keeps its time, its success flag and
 * the time server's address in shared static state, so the fallback tests set what they depend on
 * before they query.
 */
#include "game/account/safe_date_time.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/clock.h"
#include "game/account/online_requests.h"
#include "support/harness.h"

namespace dravelin {
namespace {

// That is 45290 days of 86400 seconds: 124 years of 365 days plus 30 leap days, as 1900 was not a
// leap year.
constexpr std::uint32_t kSecondsTo2024 = 3913056000u;  // 1900-01-01 to 2024-01-01.

// Builds an NTP packet in which the fields not set here stay zero. The defaults make a valid
// server answer, and a test spoils one field by passing another value.
std::array<std::uint8_t, 48> Answer(std::uint32_t seconds, std::uint32_t fraction, std::uint8_t mode = 4,
                                    std::uint8_t stratum = 2) {
    std::array<std::uint8_t, 48> answer{};
    // 0x18 puts version 3 into bits 3 to 5, and the mode fills the lowest three bits: the server
    // mode 4 gives 0x1C.
    answer[0] = static_cast<std::uint8_t>(0x18 | mode);
    answer[1] = stratum;
    // Both halves of the transmit timestamp go out in network byte order: i = 0 shifts by 24 and
    // stores the highest byte, i = 3 shifts by 0 and stores the lowest. The second half counts
    // fractions of 1/2^32 second, so 1u << 31 means half a second.
    for (int i = 0; i < 4; ++i) {
        answer[40 + i] = static_cast<std::uint8_t>(seconds >> (24 - 8 * i));
        answer[44 + i] = static_cast<std::uint8_t>(fraction >> (24 - 8 * i));
    }
    return answer;
}

// A time server on the loopback that sends one given answer to each request.
class Responder {
public:
    explicit Responder(std::vector<std::uint8_t> answer) : answer_(std::move(answer)) {
        socket_ = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port in the zeroed address is 0, which lets the system choose a free one;
        // getsockname then reads back which it was, for Port().
        bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t size = sizeof address;
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        // recvfrom gives up after 100 ms so that the loop can look at stop_ again. Without this
        // limit the join in the destructor would wait forever when no further request comes.
        timeval wait{.tv_sec = 0, .tv_usec = 100000};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        // Started last, because the loop uses the socket and its timeout as set up above.
        thread_ = std::thread([this] {
            while (!stop_) {
                std::array<std::uint8_t, 64> request{};
                sockaddr_in from{};
                socklen_t fromSize = sizeof from;
                const ssize_t got =
                    recvfrom(socket_, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&from), &fromSize);
                // A client's request is 48 bytes long and starts with 27, or 0x1B: version 3 with
                // the client mode 3. Other datagrams are neither counted nor answered.
                if (got == 48 && request[0] == 27) {
                    ++requests;
                    sendto(socket_, answer_.data(), answer_.size(), 0, reinterpret_cast<sockaddr*>(&from), fromSize);
                }
            }
        });
    }
    // The order matters: the flag ends the loop, join waits for at most about one receive timeout,
    // and only then is the socket closed, since the thread may be using it until it ends.
    ~Responder() {
        stop_ = true;
        thread_.join();
        close(socket_);
    }
    int Port() const { return port_; }

    // Atomic because the responder's thread raises it while the test's thread reads it. It goes up
    // before the answer is sent, so a test that has its answer finds the request counted.
    std::atomic<int> requests = 0;

private:
    std::vector<std::uint8_t> answer_;
    int socket_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

// A count below 48 cuts the end off, which makes the answer that is too short.
std::vector<std::uint8_t> Bytes(const std::array<std::uint8_t, 48>& answer, std::size_t count = 48) {
    return {answer.begin(), answer.begin() + static_cast<long>(count)};
}

// A game server whose replies the test gives by hand.
struct FakeServer {
    FakeServer() {
        // The hook refers to this object, so each new FakeServer in a loop also installs a hook of
        // its own.
        OnlineRequests::getServerTime = [this](OnlineRequests::Reply reply) {
            if (!connected) return false;
            pending.push_back(std::move(reply));
            return true;
        };
    }
    void Answer(const Json& reply) {
        // The handlers are moved out first because one of them may lead to a new request, which
        // would add to pending while the loop runs over it. Such a request then waits for the next
        // Answer.
        auto waiting = std::move(pending);
        pending.clear();
        for (auto& handler : waiting) handler(reply);
    }
    static Json Reply(int status, const std::string& time = "") {
        Json reply(Json::Object{});
        reply.Set("status", status);
        // An empty time leaves the field out altogether, which is another case than a time that
        // can't be parsed.
        if (!time.empty()) reply.Set("time", time);
        return reply;
    }

    bool connected = true;
    std::vector<OnlineRequests::Reply> pending;
};

TEST(SafeDateTime, TrustsOnlyAnsweredTimesAndAsksAgainAfterThreeSeconds) {
    test::RunSeconds(10);
    const DateTime start = Clock::UtcNow();
    FakeServer server;

    EXPECT_EQ(SafeDateTime::UtcNow(), start) << "the device time of first use";
    EXPECT_FALSE(SafeDateTime::Success());
    EXPECT_EQ(server.pending.size(), 1u);
    test::RunSeconds(1);
    EXPECT_EQ(SafeDateTime::UtcNow(), start);
    EXPECT_EQ(server.pending.size(), 2u) << "every reading asks while the time is not trusted";

    server.Answer(FakeServer::Reply(OnlineRequests::kSuccess, "2030-05-01T12:00:00Z"));
    const DateTime served = DateTime::FromFields({.year = 2030, .month = 5, .day = 1, .hour = 12});
    EXPECT_TRUE(SafeDateTime::Success());
    // Just under the three seconds, so this reading sends nothing. The 0.6 seconds that follow
    // make 3.5, and that reading asks but still returns the old time, as no reply has come yet.
    test::RunSeconds(2.9);
    EXPECT_EQ(SafeDateTime::UtcNow(), served) << "never advanced on its own";
    EXPECT_TRUE(server.pending.empty());
    test::RunSeconds(0.6);
    EXPECT_EQ(SafeDateTime::UtcNow(), served);
    EXPECT_EQ(server.pending.size(), 1u);

    // A keep-alive reply with the time counts as a refresh.
    server.pending.clear();
    const DateTime kept = served.AddHours(1);
    SafeDateTime::KeepAliveTime(kept);
    // By now 5.5 seconds have passed since the server's answer but only 2 since the keep-alive, so
    // the interval must count from the latter.
    test::RunSeconds(2);
    EXPECT_EQ(SafeDateTime::UtcNow(), kept);
    EXPECT_TRUE(server.pending.empty());

    // Without a connection the request is rejected: the time and its trust stay.
    server.pending.clear();
    server.connected = false;
    test::RunSeconds(4);
    EXPECT_EQ(SafeDateTime::UtcNow(), kept);
    EXPECT_TRUE(SafeDateTime::Success());
}

TEST(SafeDateTime, FallsBackToTheTimeServer) {
    const DateTime newYear = DateTime::FromFields({.year = 2024});
    struct Case {
        Json serverReply;
        std::uint32_t fraction;
        DateTime expected;
    };
    // Three ways into the fallback: a failed status, a failed status with a fraction that must add
    // half a second, and a success whose time can't be read.
    for (const Case& fallback :
         {Case{FakeServer::Reply(0), 0, newYear}, Case{FakeServer::Reply(0), 1u << 31, newYear.AddSeconds(0.5)},
          Case{FakeServer::Reply(OnlineRequests::kSuccess, "not a time"), 0, newYear}}) {
        Responder responder(Bytes(Answer(kSecondsTo2024, fallback.fraction)));
        SafeDateTime::timeServer = "127.0.0.1";
        SafeDateTime::timeServerPort = responder.Port();
        FakeServer server;
        // Trust from the round before would keep the reading from asking; Answer would then have
        // no handler to call and the time server would not be queried.
        SafeDateTime::SetSuccess(false);
        SafeDateTime::UtcNow();
        server.Answer(fallback.serverReply);
        EXPECT_TRUE(SafeDateTime::Success()) << fallback.serverReply.Dump();
        EXPECT_EQ(SafeDateTime::ServerTime(), fallback.expected) << fallback.serverReply.Dump();
        EXPECT_EQ(responder.requests, 1);
    }
}

TEST(SafeDateTime, ABadTimeServerAnswerLeavesTheTimeUntrusted) {
    const auto good = Answer(kSecondsTo2024, 0);
    // Each answer breaks one condition: 47 bytes instead of 48, mode 3 instead of 4, stratum 0, or
    // a transmit time of zero.
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> answers = {
        {"short", Bytes(good, 47)},
        {"a client's", Bytes(Answer(kSecondsTo2024, 0, 3))},
        {"stratum 0", Bytes(Answer(kSecondsTo2024, 0, 4, 0))},
        {"no timestamp", Bytes(Answer(0, 0))},
    };
    for (const auto& [what, answer] : answers) {
        Responder responder(answer);
        SafeDateTime::timeServer = "127.0.0.1";
        SafeDateTime::timeServerPort = responder.Port();
        FakeServer server;
        // A time that none of the answers contains, so an overwritten value would show. The four
        // seconds after it make a new request due.
        SafeDateTime::SetServerTime(DateTime::FromFields({.year = 2031}));
        test::RunSeconds(4);
        SafeDateTime::UtcNow();
        server.Answer(FakeServer::Reply(0));
        EXPECT_FALSE(SafeDateTime::Success()) << what;
        EXPECT_EQ(SafeDateTime::ServerTime(), DateTime::FromFields({.year = 2031})) << what;
        EXPECT_EQ(responder.requests, 1) << what;
        SafeDateTime::UtcNow();
        EXPECT_EQ(server.pending.size(), 1u) << what << ": the next reading asks again";
    }
}

TEST(SafeDateTime, AnUnreachableTimeServerIsAFailure) {
    // Nobody listens on the responder's port once it is gone: the query fails at once instead of waiting.
    int port = 0;
    {
        Responder gone(Bytes(Answer(kSecondsTo2024, 0)));
        port = gone.Port();
    }
    SafeDateTime::timeServer = "127.0.0.1";
    SafeDateTime::timeServerPort = port;
    double milliseconds = -1;
    // Set first, so that the false below can only come from the failed query.
    SafeDateTime::SetSuccess(true);
    EXPECT_FALSE(SafeDateTime::NtpTime(milliseconds));
    EXPECT_FALSE(SafeDateTime::Success());
}

}  // namespace
}  // namespace dravelin
