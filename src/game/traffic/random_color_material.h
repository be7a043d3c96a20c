#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace dravelin {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// Gives a traffic car's body materials colours of a small palette.
class TrafficCarRandomColorMaterial : public Component {
public:
    Ref<MeshRenderer> mesh;
    // At least one.
    std::vector<std::shared_ptr<Material>> materials;
    bool isLog = false;
    std::vector<Rgba8> trafficCarColor = {
        {255, 255, 255, 255}, {0, 0, 0, 255}, {128, 128, 128, 255}, {1, 1, 63, 255}, {191, 0, 0, 255}};

    // Each material its own colour of the palette.
    void RandomColor();

protected:
    void OnCreate() override { RandomColor(); }
    void OnDisable() override;
};

}  // namespace dravelin
