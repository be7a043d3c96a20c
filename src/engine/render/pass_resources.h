#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/vertex_layout.h"

namespace dravelin {

class Texture;

// The renderer's shared resources.
struct PassResources {
    std::shared_ptr<Texture> white;
    std::shared_ptr<Texture> clouds;
    std::shared_ptr<Texture> softDot;
    std::uint32_t quadArray = 0;
    std::uint32_t quadVertices = 0;
    std::uint32_t quadIndices = 0;
    std::uint32_t skyArray = 0;
    std::uint32_t skyBuffers[2] = {};
    int skyIndexCount = 0;
    std::uint32_t shadowTexture = 0;
    std::uint32_t shadowFramebuffer = 0;
    int shadowPixels = 0;
    std::vector<Vertex> quadScratch;
    std::vector<std::uint32_t> quadIndexScratch;
};

extern PassResources passResources;

// Made once the context exists, and given back before it goes.
void CreatePassResources();
void DeletePassResources();

}  // namespace dravelin
