/*
 * Numbers layers in the order their names are first asked for, in a list that lasts as long as the
 * program.
 */
#include "engine/scene/layers.h"

#include <string>
#include <vector>

#include "engine/core/lists.h"
#include "engine/core/log.h"

namespace dravelin {

int LayerNamed(std::string_view name) {
    static std::vector<std::string> names{"Default"};
    const int known = IndexOf(names, name);
    if (known >= 0) return known;
    // A LayerMask has one bit for each number, 0 to 31.
    if (Count(names) == kLayerCount) {
        Log::Error("No layer is left for \"{}\"; it goes on the default layer", name);
        return kDefaultLayer;
    }
    names.emplace_back(name);
    return Count(names) - 1;
}

}  // namespace dravelin
