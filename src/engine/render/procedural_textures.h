#pragma once

#include <memory>

namespace dravelin {

class Texture;

// Pictures that the renderer makes for itself.
// Cloud density that tiles, in the red channel, and a finer noise for their shading in the green.
std::shared_ptr<Texture> MakeCloudTexture();
// A white dot whose alpha fades from its centre to its edge: the default particle.
std::shared_ptr<Texture> MakeSoftDot();

}  // namespace dravelin
