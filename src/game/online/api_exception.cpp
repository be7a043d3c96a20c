/*
 * Writes the error as JSON text, with its message nested under RealException and the method as a
 * number, Socket being 1.
 */
#include "game/online/api_exception.h"

#include "engine/core/json.h"

namespace dravelin {

std::string APIException::Text() const {
    Json real(Json::Object{});
    real.Set("Message", what());
    Json text(Json::Object{});
    text.Set("IsFromServer", IsFromServer);
    text.Set("Method", static_cast<int>(Method));
    text.Set("RealException", std::move(real));
    return text.Dump();
}

}  // namespace dravelin
