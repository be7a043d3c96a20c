/*
 * Derives a camera's view and projection from its object's pose and converts between world points
 * and picture pixels. The conversions share ViewProjection for the matrix and PictureSizeOf for
 * the picture's size, so they agree on the aspect. Enabling and disabling keep the camera's
 * pointer in DrawRegistry, which Main searches.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/host/window.h"
#include "engine/render/draw_registry.h"
#include "engine/render/render_target.h"
#include "engine/render/view_matrices.h"
#include "engine/scene/scene_object.h"

namespace dravelin {
namespace {

// The object's scale is left out, so a scaled object does not distort the view. The inverse of its
// pose is the view matrix.
glm::mat4 ViewProjection(const Camera& camera, float aspect) {
    const SceneObject& object = camera.Object();
    const Quat q = object.Rotation();
    const Vec3 p = object.Position();
    const glm::mat4 world =
        glm::translate(glm::mat4(1), {p.x, p.y, p.z}) * glm::mat4_cast(glm::quat(q.w, q.x, q.y, q.z));
    const float nearClip = std::max(camera.nearClip, 0.001f);
    // Keeps the far plane beyond the near one, since equal planes would divide by zero: near 0.3
    // and far 0.1 give a far of 0.303.
    const float farClip = std::max(camera.farClip, nearClip * 1.01f);
    const glm::mat4 projection = glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, nearClip, farClip);
    return projection * glm::inverse(world);
}

}  // namespace

Matrix4 ViewProjectionOf(const Camera& camera, float aspect) {
    Matrix4 result;
    const glm::mat4 matrix = ViewProjection(camera, aspect);
    std::copy_n(glm::value_ptr(matrix), 16, result.m);
    return result;
}

// Without a target or a window the picture counts as 1 by 1, and a window of size zero is raised
// to that, so that Aspect can divide by the height.
void PictureSizeOf(const Camera& camera, int& width, int& height) {
    width = 1;
    height = 1;
    if (camera.target) {
        width = camera.target->Width();
        height = camera.target->Height();
    } else if (const Window* window = Window::Current()) {
        const PixelSize size = window->Size();
        width = std::max(size.width, 1);
        height = std::max(size.height, 1);
    }
}

Camera* Camera::Main() {
    Camera* best = nullptr;
    for (Camera* camera : DrawRegistry::cameras.Items()) {
        // The strict comparison lets the camera that was enabled first win among equal depths.
        if (!camera->target && (!best || camera->depth < best->depth)) best = camera;
    }
    return best;
}

float Camera::Aspect() const {
    int width = 1, height = 1;
    PictureSizeOf(*this, width, height);
    return static_cast<float>(width) / static_cast<float>(height);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    int width = 1, height = 1;
    PictureSizeOf(*this, width, height);
    const glm::vec4 clip = ViewProjection(*this, Aspect()) * glm::vec4(world.x, world.y, world.z, 1);
    // The clip w of a perspective projection is the distance along the view axis.
    const float w = clip.w;
    // A point level with the eye has w near zero. The substitute serves the division alone; the
    // caller still gets the true w as z.
    const float safe = std::abs(w) > 1e-6f ? w : 1e-6f;
    return {(clip.x / safe * 0.5f + 0.5f) * static_cast<float>(width),
            (clip.y / safe * 0.5f + 0.5f) * static_cast<float>(height), w};
}

Vec3 Camera::ScreenPointToDirection(Vec2 pixel) const {
    int width = 1, height = 1;
    PictureSizeOf(*this, width, height);
    const glm::mat4 inverse = glm::inverse(ViewProjection(*this, Aspect()));
    // Pixels become -1..1: in a picture 1920 wide, pixel 960 gives 0.
    const float x = pixel.x / static_cast<float>(width) * 2 - 1;
    const float y = pixel.y / static_cast<float>(height) * 2 - 1;
    // Depth 1 is the far plane; dividing by w undoes the perspective and yields a world point
    // there.
    glm::vec4 far = inverse * glm::vec4(x, y, 1, 1);
    far /= far.w;
    const Vec3 eye = Object().Position();
    return (Vec3{far.x, far.y, far.z} - eye).Normalized();
}

void Camera::Render() {
    RenderCameraNow(*this);
}

void Camera::OnEnable() {
    DrawRegistry::cameras.Add(this);
}

void Camera::OnDisable() {
    DrawRegistry::cameras.Remove(this);
}

}  // namespace dravelin
