#pragma once

#include <stdexcept>
#include <string>

namespace dravelin {

enum class RequestMethod { Rest = 0, Socket = 1 };

// A request that failed before or without a reply of its own.
class APIException : public std::runtime_error {
public:
    APIException(bool fromServer, RequestMethod method, const std::string& message)
        : std::runtime_error(message), IsFromServer(fromServer), Method(method) {}

    bool IsFromServer = false;
    RequestMethod Method = RequestMethod::Socket;

    // As JSON: {"IsFromServer":..,"Method":..,"RealException":{"Message":..}}.
    std::string Text() const;
};

}  // namespace dravelin
