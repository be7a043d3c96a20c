#pragma once

#include <memory>

namespace dravelin {
class Texture;
}

namespace dravelin::screens {

// A picture of a cash pack for the price popup: bundles of notes stacked into a pyramid of `rows` rows, so that a
// bigger pack looks bigger. Painted once for each size and shared.
std::shared_ptr<Texture> PackPicture(int rows);

}  // namespace dravelin::screens
