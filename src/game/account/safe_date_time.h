#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/date_time.h"

namespace dravelin {

// A clock that takes its time from the game server, or from a public time server when the server cannot answer, so
// that timed rewards do not follow a changed device clock. It never advances on its own: each reading is the last
// time received.
class SafeDateTime {
public:
    static constexpr double kRefreshSeconds = 3;

    // The time server asked when the game server cannot give the time.
    static inline std::string timeServer = "pool.ntp.org";
    static inline int timeServerPort = 123;

    // The start of the time server's count.
    static DateTime TimeOffset();

    // Starts a refresh when the last one was asked more than 3 s ago, or while the time is not trusted.
    static DateTime UtcNow();
    static void UpdateTime();
    // One blocking query of the time server: milliseconds since the start of its count.
    static bool NtpTime(double& milliseconds);

    // The time came from a server in answer to the latest completed refresh.
    static bool Success() { return State().success; }
    static void SetSuccess(bool success) { State().success = success; }
    static DateTime ServerTime() { return State().serverTime; }
    // Trusts the time given.
    static void SetServerTime(DateTime time);
    // The presence keep-alive's reply that carries the server time counts as a refresh just done.
    static void KeepAliveTime(DateTime time);

private:
    struct Values {
        DateTime serverTime;
        DateTime lastUpdate;
        bool success = false;
    };
    static Values& State();
};

}  // namespace dravelin
