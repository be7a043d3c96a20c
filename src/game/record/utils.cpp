#include "game/record/utils.h"

#include "engine/core/log.h"

namespace dravelin {
namespace {

// What the reader of the log is told it was.
constexpr std::string_view kReaderName = "Json";
// A huge text would drown the log; its beginning is enough to recognise it.
constexpr std::size_t kLoggedTextBytes = 2000;

std::string Shortened(std::string text) {
    if (text.size() > kLoggedTextBytes) {
        text.resize(kLoggedTextBytes);
        text += " ...";
    }
    return text;
}

}  // namespace

std::string Utils::JsonToPretty(std::string_view text) {
    const std::optional<Json> json = Json::TryParse(text);
    return json ? json->Dump(true) : std::string(text);
}

void Utils::LogReadFailure(std::string_view reason, std::string_view text) {
    Log::Error("FromJson Error: {}{}\n{}", reason, kReaderName, Shortened(JsonToPretty(text)));
}

}  // namespace dravelin
