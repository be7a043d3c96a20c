#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/quaternion.h"
#include "engine/core/ref.h"
#include "engine/scene/layers.h"

namespace dravelin {

class Collider;
class Rigidbody;

// Whether a query sees trigger colliders.
enum class Triggers { Hit, Ignore };

struct RaycastHit {
    Vec3 point;
    Vec3 normal;
    // From the origin along the direction, in metres.
    float distance = 0;
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
};

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

// The simulation's settings and queries. Queries see the world as the transforms place it now.
class Physics {
public:
    static constexpr Vec3 kDefaultGravity{0, -9.81f, 0};

    static Vec3 Gravity();
    static void SetGravity(Vec3 metresPerSecondSquared);

    // Every pair of layers meets unless told otherwise.
    static void SetLayersCollide(int layerA, int layerB, bool collide);
    static bool LayersCollide(int layerA, int layerB);

    // A direction need not be of unit length; one of no length finds nothing.
    static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kUnlimited,
                                             LayerMask mask = kAllLayers, Triggers triggers = Triggers::Hit);
    // Nearest first.
    static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kUnlimited,
                                              LayerMask mask = kAllLayers, Triggers triggers = Triggers::Hit);

    // A volume swept from the origin. The nearest hit leaves out what it overlaps at the start; a list gives those
    // first, at distance 0, with the origin as their point and the normal against the direction.
    static std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction,
                                                float maxDistance = kUnlimited, LayerMask mask = kAllLayers,
                                                Triggers triggers = Triggers::Hit);
    static std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction,
                                                 float maxDistance = kUnlimited, LayerMask mask = kAllLayers,
                                                 Triggers triggers = Triggers::Hit);
    static std::optional<RaycastHit> BoxCast(Vec3 center, Vec3 halfExtents, Vec3 direction, Quat orientation = {},
                                             float maxDistance = kUnlimited, LayerMask mask = kAllLayers,
                                             Triggers triggers = Triggers::Hit);
    static std::vector<RaycastHit> BoxCastAll(Vec3 center, Vec3 halfExtents, Vec3 direction, Quat orientation = {},
                                              float maxDistance = kUnlimited, LayerMask mask = kAllLayers,
                                              Triggers triggers = Triggers::Hit);

    // The colliders that the volume overlaps, in the order they were enabled.
    static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = kAllLayers,
                                                    Triggers triggers = Triggers::Hit);
    static std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation = {},
                                                 LayerMask mask = kAllLayers, Triggers triggers = Triggers::Hit);

    // Moves every root object of the loaded scenes and every body by the offset, keeping velocities, touches and
    // the smooth motion between steps, so that a long drive stays near the origin where floats are fine.
    static void ShiftWorld(Vec3 offset);
};

}  // namespace dravelin
