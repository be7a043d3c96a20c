/*
 * Checks the SNTP client in two ways: ReadSntpAnswer is fed packets built by hand, and QuerySntp
 * talks to a UDP responder on a thread of this process. Both use Answer to build the packets, and
 * the expected times are milliseconds counted from 1900. The first loopback test covers a full
 * exchange and the exact request bytes, the second a server that stays silent and a name that does
 * not resolve.
 */
#include "net/sntp.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <thread>
#include <vector>

namespace dravelin {
namespace {

constexpr std::uint32_t kJanuary2024 = 3913056000u;  // Seconds from 1900 to 2024-01-01 00:00 UTC.
// Widened before the multiplication, because the product is about 3.9 million million and would
// wrap in 32 bits.
constexpr std::uint64_t kJanuary2024Ms = std::uint64_t{kJanuary2024} * 1000;

// Fills in the first byte, the stratum and the transmit time at bytes 40 to 47, and leaves the
// rest zero. The fraction counts in units of 1/2^32 second, so 1u << 31 is 500 ms.
std::vector<std::uint8_t> Answer(std::uint8_t first, std::uint8_t stratum, std::uint32_t seconds,
                                 std::uint32_t fraction) {
    std::vector<std::uint8_t> answer(kSntpPacketBytes, 0);
    answer[0] = first;
    answer[1] = stratum;
    for (int i = 0; i < 4; ++i) {
        // Network order, highest byte first: kJanuary2024 is 0xe93c7f00, so bytes 40 to 43 become
        // e9, 3c, 7f, 00.
        answer[40 + i] = static_cast<std::uint8_t>(seconds >> (24 - 8 * i));
        answer[44 + i] = static_cast<std::uint8_t>(fraction >> (24 - 8 * i));
    }
    return answer;
}

TEST(Sntp, AnswersAreReadOrRefused) {
    constexpr std::uint8_t kServer = 0x1c;  // Version 3, mode 4.
    struct Case {
        const char* what;
        std::vector<std::uint8_t> answer;
        std::optional<std::uint64_t> milliseconds;
    };
    std::vector<std::uint8_t> shortAnswer = Answer(kServer, 2, kJanuary2024, 0);
    shortAnswer.pop_back();
    // The largest fraction must give 999 ms, so the conversion rounds down and never carries into
    // the next second. Refused answers are expected as nullopt, not as a zero time.
    const Case cases[] = {
        {"whole seconds", Answer(kServer, 2, kJanuary2024, 0), kJanuary2024Ms},
        {"half a second", Answer(kServer, 2, kJanuary2024, 1u << 31), kJanuary2024Ms + 500},
        {"the last fraction", Answer(kServer, 1, kJanuary2024, 0xffffffffu), kJanuary2024Ms + 999},
        {"short", shortAnswer, std::nullopt},
        {"a client's", Answer(0x1b, 2, kJanuary2024, 0), std::nullopt},
        {"stratum 0, a refusal", Answer(kServer, 0, kJanuary2024, 0), std::nullopt},
        {"no transmit time", Answer(kServer, 2, 0, 0), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReadSntpAnswer(c.answer), c.milliseconds);
    }
}

// A time server on loopback that answers one request, or none.
class Responder {
public:
    // Binds before the thread starts, so a request sent straight after construction waits in the
    // socket until the thread reads it.
    explicit Responder(bool answers) {
        socket_ = ::socket(AF_INET, SOCK_DGRAM, 0);
        // The port stays zero, which makes the system pick a free one; getsockname then reads back
        // which it was.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this, answers] {
            std::array<std::uint8_t, 128> request{};
            sockaddr_in from{};
            socklen_t fromLength = sizeof from;
            const ssize_t got =
                ::recvfrom(socket_, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
            // A failed recvfrom gives -1, which the max turns into an empty request. The request
            // is stored before the answer goes out, so a caller that has its answer can read
            // Received.
            received_ = std::vector<std::uint8_t>(request.begin(), request.begin() + std::max<ssize_t>(got, 0));
            if (!answers) return;
            const auto answer = Answer(0x1c, 2, kJanuary2024, 1u << 31);
            ::sendto(socket_, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&from), fromLength);
        });
    }
    ~Responder() {
        ::shutdown(socket_, SHUT_RDWR);
        ::close(socket_);
        // Needed before the members go: destroying a std::thread that is still joinable ends the
        // program.
        thread_.join();
    }
    int Port() const { return port_; }
    const std::vector<std::uint8_t>& Received() const { return received_; }

private:
    int socket_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::vector<std::uint8_t> received_;
};

TEST(Sntp, OneRequestGetsTheServersTime) {
    std::vector<std::uint8_t> request;
    {
        Responder responder(true);
        EXPECT_EQ(QuerySntp("127.0.0.1", responder.Port()), kJanuary2024Ms + 500);
        // Copied, because the responder and its vector end with this block.
        request = responder.Received();
    }
    ASSERT_EQ(request.size(), kSntpPacketBytes);
    // 27 is 0x1b, version 3 and mode 3 for a client, the same first byte that the table above
    // refuses in an answer.
    EXPECT_EQ(request[0], 27);
    for (std::size_t i = 1; i < request.size(); ++i) EXPECT_EQ(request[i], 0) << "byte " << i;
}

TEST(Sntp, SilenceAndUnknownNamesAreFailures) {
    Responder responder(false);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(QuerySntp("127.0.0.1", responder.Port(), 0.3));
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // A little under the 0.3 s timeout, to leave room for timer slack; the upper bound is loose
    // for busy machines.
    EXPECT_GE(waited, 0.25);
    EXPECT_LT(waited, 2.0);
    // The .invalid top-level name is reserved, so the lookup fails on any network that follows the
    // standard.
    EXPECT_FALSE(QuerySntp("no-such-host.invalid", kSntpPort, 0.3));
}

}  // namespace
}  // namespace dravelin
