#pragma once

#include <string_view>

#include "engine/core/json_record.h"

namespace dravelin {

// A reply member that cannot be read keeps its default instead of spoiling the whole reply.
template <class T>
void WireMember(JsonMembers& member, std::string_view name, T& value) {
    try {
        member(name, value);
    } catch (const JsonError&) {
    }
}

}  // namespace dravelin
