#pragma once

namespace dravelin {

// The sky's dome on the far plane, behind everything opaque.
void DrawSky();

}  // namespace dravelin
