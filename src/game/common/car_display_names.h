#pragma once

#include <string>
#include <string_view>

namespace dravelin {

// The name that the player reads for a catalogue car. The catalogue's own names are keys of the record and the
// shops; an unknown one is shown as it stands.
std::string CarDisplayName(std::string_view catalogueName);

}  // namespace dravelin
