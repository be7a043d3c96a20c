#pragma once

#include <memory>

namespace dravelin {
class Camera;
class Texture;
}  // namespace dravelin

namespace dravelin::screens {

// There is something to draw with.
bool CanPhotograph();
// What the camera sees now, as a texture of that size.
std::shared_ptr<Texture> Photograph(Camera& camera, int width, int height);

}  // namespace dravelin::screens
