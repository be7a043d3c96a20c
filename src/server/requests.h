#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "server/server_store.h"

namespace dravelin {

// Who is online, by id number, until when (Unix seconds).
using Presence = std::map<std::int64_t, double>;

struct RequestContext {
    ServerStore& store;
    Presence& presence;
    DateTime now;
    // The account that the connection presented first; it acts for no other.
    std::optional<std::string>& boundAccount;
};

// The reply to one request of a verified connection, from the table of events.
Json AnswerRequest(RequestContext& context, std::string_view event, const Json& argument);

Json StatusReply(int status, std::string_view description = {});

}  // namespace dravelin
