// The game server's requests as a stranger's client could send them once its connection is verified: each frame of
// the input, parted by 0xFF bytes, is an event as JSON, ["NAME", argument]. One input is one connection, so it stays
// bound to the account that it presents first; its frames are answered in one batch, as the server answers what
// arrived together. No request may throw, and every answer must be an object with a whole-number status.
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "fuzz_target.h"
#include "server/requests.h"
#include "server/server_store.h"

namespace {

using namespace dravelin;

constexpr char kFrameEnd = '\xff';

ServerStore& Store() {
    static ServerStore store = [] {
        Log::SetConsoleLevel(Log::Level::Error);
        Clock::MakeVirtual(DateTime::FromFields({2026, 3, 2, 12, 0, 0}));
        const auto path =
            std::filesystem::temp_directory_path() / ("dravelin-fuzz-server-" + std::to_string(getpid()) + ".db");
        std::filesystem::remove(path);
        return ServerStore(path.string());
    }();
    return store;
}

void Answer(RequestContext& context, std::string_view frame) {
    const std::optional<Json> event = Json::TryParse(frame);
    if (!event || !event->IsArray() || event->AsArray().empty() || !event->AsArray()[0].IsText()) return;
    const Json::Array& parts = event->AsArray();
    const Json argument = parts.size() > 1 && parts[1].IsObject() ? parts[1] : Json(Json::Object{});
    Json reply;
    try {
        reply = AnswerRequest(context, parts[0].AsText(), argument);
    } catch (const std::exception& error) {
        fuzz::Fail(std::string("a request threw: ") + error.what());
    }
    const Json* status = reply.IsObject() ? reply.Find("status") : nullptr;
    if (!status || !status->IsInteger()) fuzz::Fail("an answer without a status");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ServerStore& store = Store();
    Presence presence;
    std::optional<std::string> boundAccount;
    Clock::Advance(1);
    RequestContext context{store, presence, Clock::UtcNow(), boundAccount};
    store.BeginBatch();
    std::string_view rest = fuzz::Text(data, size);
    while (true) {
        const std::size_t end = rest.find(kFrameEnd);
        Answer(context, rest.substr(0, end));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    store.CommitBatch();
    return 0;
}
