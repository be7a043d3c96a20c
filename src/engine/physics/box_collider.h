#pragma once

#include "engine/physics/collider.h"

namespace dravelin {

// A box along its object's axes, scaled by the object's scale.
class BoxCollider : public Collider {
public:
    // In the object's own units, before its scale.
    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center);
    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size);

    // The box as it lies in the object's frame, before its scale.
    Bounds LocalBounds() const { return Bounds::Around(center_, size_); }
    Bounds WorldBounds() const override;

private:
    Vec3 center_;
    Vec3 size_ = kUnitScale;
};

}  // namespace dravelin
