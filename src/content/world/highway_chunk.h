#pragma once

#include <array>
#include <memory>

#include "content/world/plain_road.h"

namespace dravelin {
class Mesh;
}

namespace dravelin::world {

struct HighwayLook;

// A segment is one stretch of the road's repeating pattern: asphalt, markings, rails and a pair of lamps. A chunk of
// segments with its scenery is the unit that is recycled from behind the camera to the far end.
inline constexpr float kSegmentLength = PlainRoad::kPatternLength;  // m
inline constexpr int kSegmentsPerChunk = 4;
inline constexpr float kChunkLength = kSegmentLength * kSegmentsPerChunk;  // m
inline constexpr int kChunkCount = 6;
// The scenery repeats after all the chunks; every chunk keeps its own stretch of it.
inline constexpr float kSceneryPeriod = kChunkLength * kChunkCount;                     // m
inline constexpr float kHalfRoadWidth = PlainRoad::kLaneWidth * PlainRoad::kLanes / 2;  // m
inline constexpr float kShoulder = 2.5f;                                                // m beyond the outer lines
inline constexpr float kRailOffset = kHalfRoadWidth + kShoulder + 0.3f;                 // m from the centre
inline constexpr float kRailHeight = 0.75f;                                             // m
inline constexpr float kCoarseFromMetres = 320;  // Beyond it a chunk drops its small details.

// The meshes of a chunk: the road with all that stands near it, and on each side what lies beyond the reach of the
// lamps (hills, buildings). Apart, they let the lamps' light be worked out only where it can fall, which at night is
// most of a frame's cost.
struct ChunkParts {
    std::shared_ptr<Mesh> road;
    std::array<std::shared_ptr<Mesh>, 2> beyond;  // Left, right; null where a side has nothing.
};

// The chunk that slot `slot` shows, `0 <= slot < kChunkCount`, laid along z from 0 to kChunkLength. Coarse chunks
// leave out what is too small to see from afar.
ChunkParts ChunkMeshes(const HighwayLook& look, int slot, bool coarse);

}  // namespace dravelin::world
