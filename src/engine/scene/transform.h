#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/quaternion.h"

namespace dravelin {

// The place of a scene object, relative to its parent and in the world. Scales multiply axis by axis: nothing shears.
class Transform {
public:
    Vec3 LocalPosition() const { return local_.position; }
    Quat LocalRotation() const { return local_.rotation; }
    Vec3 LocalScale() const { return local_.scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    Vec3 Scale() const { return World().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    Vec3 PointToWorld(Vec3 local) const;
    Vec3 PointToLocal(Vec3 world) const;
    Vec3 DirectionToWorld(Vec3 local) const { return Rotation() * local; }
    Vec3 DirectionToLocal(Vec3 world) const { return Rotation().Inverse() * world; }
    Bounds BoundsToWorld(const Bounds& local) const;

    // Differs from an earlier reading when the world pose may have changed since, also through an ancestor.
    std::uint32_t PoseVersion() const;

    // A watched transform counts in WatchedChanges. It stays watched.
    void Watch() const { watched_ = true; }
    // Grows when the world pose of a watched transform that was read since its last change may change again, also
    // through an ancestor. While it stands still, every watched pose read since it last grew still holds, so a copy
    // of them needs no walk to be known current.
    static std::uint64_t WatchedChanges() { return watchedChanges_; }

protected:
    Transform() = default;
    ~Transform() = default;

    // Null detaches. The transform becomes the last child.
    void Attach(Transform* parent, bool keepWorldPose);

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale = kUnitScale;
    };

    const Pose& World() const {
        if (stale_) Refresh();
        return world_;
    }
    void Refresh() const;
    void Invalidate();

    Pose local_;
    mutable Pose world_;
    mutable std::uint32_t version_ = 0;
    mutable bool stale_ = true;  // When set, it is set on every descendant too.
    mutable bool watched_ = false;

    static inline std::uint64_t watchedChanges_ = 0;
};

}  // namespace dravelin
