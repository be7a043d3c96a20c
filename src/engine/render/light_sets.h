#pragma once

#include <array>

#include "engine/render/frustum.h"
#include "engine/render/programs.h"

namespace dravelin {

class Light;

// The spot and point lights that reach one thing, nearest the camera first.
struct LightSet {
    std::array<const Light*, kMaxLights> lights{};
    int count = 0;
};

// The brightest directional light, if any.
const Light* FindSun();
// The spot and point lights of the frame, nearest the eye first, as many as the level allows.
void ChooseLights(const Frustum& frustum);
// Whether the light's range, or a row's, reaches into the box, and for a spot light, whether the box may reach into
// its cone: a box wholly behind the lamp, or wholly beside its cone, gets none of its light.
bool Reaches(const Light& light, const WorldBox& box);
// The frame's spot and point lights that reach into the box.
LightSet LightsOf(const WorldBox& box);
// A set's places past its lights reach nothing and add nothing.
void UploadLights(const Program& p, const LightSet& set, int size);

}  // namespace dravelin
