#pragma once

#include "engine/render/draw_lists.h"

namespace dravelin {

// One part of a mesh with its material, its surface and the lights that reach it.
void DrawMeshItem(const DrawItem& item);

}  // namespace dravelin
