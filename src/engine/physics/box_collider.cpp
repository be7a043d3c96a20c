#include "engine/physics/box_collider.h"

#include "engine/scene/scene_object.h"

namespace dravelin {

void BoxCollider::SetCenter(Vec3 center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Vec3 size) {
    size_ = size;
    ShapeChanged();
}

Bounds BoxCollider::WorldBounds() const {
    const SceneObject& object = Object();
    const Vec3 scale = object.Scale();
    const Vec3 center = object.Position() + object.Rotation() * (center_ * scale);
    const Vec3 half = size_ * scale / 2;
    // The box's half extents along the world axes: each world axis gathers the three local ones, turned.
    Vec3 reach;
    for (const Vec3 axis : {Vec3{half.x, 0, 0}, Vec3{0, half.y, 0}, Vec3{0, 0, half.z}}) {
        const Vec3 turned = object.Rotation() * axis;
        reach += Vec3{std::abs(turned.x), std::abs(turned.y), std::abs(turned.z)};
    }
    return {center - reach, center + reach};
}

}  // namespace dravelin
