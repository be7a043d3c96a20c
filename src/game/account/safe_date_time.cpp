/*
 * Keeps one shared time value and refreshes it on demand. A read may send a request, but it
 * returns the value already held unless the reply comes within the call. The reply handler stores
 * the server's time, or falls back to the time server when the reply carries none. The success
 * flag tells whether the last attempt produced a time, and while it is false each read asks again.
 */
#include "game/account/safe_date_time.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "game/account/online_requests.h"
#include "net/sntp.h"

namespace dravelin {
namespace {

void OnServerTime(const Json& reply) {
    if (OnlineRequests::Status(reply) == OnlineRequests::kSuccess) {
        const Json* text = reply.Find("time");
        const std::optional<DateTime> time =
            text && text->IsText() ? DateTime::Parse(text->AsText()) : std::optional<DateTime>();
        if (time) {
            SafeDateTime::SetServerTime(time->ToUtc());
            return;
        }
        Log::Error("The server's time reply has no time");
    }
    // Reached both by a failed status and by a success whose time is missing or unreadable.
    double milliseconds = 0;
    if (SafeDateTime::NtpTime(milliseconds)) {
        // The count is in milliseconds from 1900, so 5000 becomes 5 s after that year began.
        SafeDateTime::SetServerTime(SafeDateTime::TimeOffset().AddSeconds(milliseconds / 1000));
    } else {
        SafeDateTime::SetSuccess(false);
    }
}

}  // namespace

SafeDateTime::Values& SafeDateTime::State() {
    // Starts from the device clock with success false, so the first read asks the server.
    static Values values{.serverTime = Clock::UtcNow()};
    return values;
}

DateTime SafeDateTime::TimeOffset() {
    return DateTime::FromFields({.year = 1900});
}

void SafeDateTime::SetServerTime(DateTime time) {
    Values& values = State();
    values.serverTime = time;
    values.success = true;
}

void SafeDateTime::KeepAliveTime(DateTime time) {
    SetServerTime(time);
    State().lastUpdate = Clock::UtcNow();
}

DateTime SafeDateTime::UtcNow() {
    Values& values = State();
    // The absolute difference makes a device clock set back by more than 3 s trigger a refresh
    // too.
    if (std::abs(Clock::UtcNow().SecondsSince(values.lastUpdate)) > kRefreshSeconds || !values.success) UpdateTime();
    return values.serverTime;
}

void SafeDateTime::UpdateTime() {
    try {
        // Stamped when asking, not when answered, so a slow reply does not cause a new request on
        // each read once success is true.
        State().lastUpdate = Clock::UtcNow();
        // A rejected request (no connection) leaves the time and its trust as they were.
        if (OnlineRequests::getServerTime) OnlineRequests::getServerTime(OnServerTime);
    } catch (const std::exception& error) {
        SetSuccess(false);
        Log::Error("The server time could not be asked: {}", error.what());
    }
}

bool SafeDateTime::NtpTime(double& milliseconds) {
    const std::optional<std::uint64_t> time = QuerySntp(timeServer, timeServerPort);
    if (!time) {
        SetSuccess(false);
        return false;
    }
    milliseconds = static_cast<double>(*time);
    return true;
}

}  // namespace dravelin
