#pragma once

#include <cstdint>
#include <string_view>

namespace dravelin {

// One bit a layer.
using LayerMask = std::uint32_t;

inline constexpr int kDefaultLayer = 0;
inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

// The layer of that name. A name gets its number when it is first asked for; "Default" is 0.
int LayerNamed(std::string_view name);

}  // namespace dravelin
