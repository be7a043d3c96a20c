/*
 * Answers rays, swept volumes and overlap tests against the simulation, each after bringing it
 * level with the transforms. A ray goes through Bullet's broadphase and is then tested here
 * against each box, while sweeps and overlaps hand a temporary Bullet shape to the library.
 * Candidates pass one shared filter twice, first as whole collision objects and then as single
 * colliders. Lists of hits are ordered by distance and then by serial number. With nothing
 * registered, the queries return nothing.
 */
#include <btBulletDynamicsCommon.h>

#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

namespace dravelin {
namespace {

// An unlimited query still ends somewhere.
constexpr float kFarthestQuery = 10000;  // m

// Passes is a cheap test of the whole object before any geometry, Accept an exact one of the
// collider that was hit. Both are needed, because one object can hold colliders on several layers.
// A body with boxes on layers 1 and 2 passes a mask of layer 2 alone, and Accept then drops a hit
// on the layer 1 box.
struct Filter {
    LayerMask mask;
    Triggers triggers;

    bool Passes(const btCollisionObject* object) const {
        const auto* sim = static_cast<const SimObject*>(object->getUserPointer());
        // An object without a SimObject behind it is never found.
        if (!sim || (sim->layers & mask) == 0) return false;
        return !(sim->trigger && triggers == Triggers::Ignore);
    }

    Collider* Accept(const btCollisionObject* object, int part) const {
        Collider* collider = ColliderOf(object, part);
        if (!collider || (MaskOf(collider->Object().Layer()) & mask) == 0) return nullptr;
        return collider;
    }
};

RaycastHit MakeHit(Collider& collider, Vec3 point, Vec3 normal, float distance) {
    return {point, normal.Normalized(), distance, &collider, collider.AttachedRigidbody()};
}

void SortByDistance(std::vector<RaycastHit>& hits) {
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        // The serial number settles ties, so a list does not depend on the order in which Bullet
        // delivered the objects.
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->Serial() < b.collider->Serial();
    });
}

// The hits of a ray or a sweep: all of them, or only the nearest so far.
struct Hits {
    Filter filter;
    bool closestOnly;
    float length;
    std::vector<RaycastHit> list;

    // Gives the fraction of the way up to which the search goes on.
    float Add(const btCollisionObject* object, int part, btVector3 normal, btVector3 point, float fraction,
              float searched) {
        Collider* collider = filter.Accept(object, part);
        // A refused collider must leave the range as it was, or it would hide accepted ones behind
        // it.
        if (!collider) return searched;
        RaycastHit hit = MakeHit(*collider, FromBullet(point), FromBullet(normal), fraction * length);
        if (!closestOnly) {
            list.push_back(std::move(hit));
            return searched;
        }
        // The old hit is replaced without a comparison, as RayCollector::Test turns away those
        // that are not nearer. The returned fraction is the new limit: a hit at 4 m of 10 m gives
        // 0.4.
        list.assign(1, std::move(hit));
        return fraction;
    }
};

// Every collider is a box, so a ray is tested exactly against each box whose bounds it crosses.
struct RayCollector : btBroadphaseRayCallback {
    Hits hits;
    btVector3 from, direction;
    float searched = 1;  // Share of the length.

    RayCollector(Hits found, btVector3 from, btVector3 unit) : hits(std::move(found)), from(from), direction(unit) {
        for (int axis = 0; axis < 3; ++axis) {
            // The broadphase multiplies by these inverses when it tests bounds; the large value
            // avoids a division by zero on an axis that the ray does not move along.
            m_rayDirectionInverse[axis] = unit[axis] == 0 ? BT_LARGE_FLOAT : 1 / unit[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0;
        }
        // In metres, because the inverses come from a unit vector. It stays at the full length
        // after a hit; the shrinking limit is applied in Test.
        m_lambda_max = hits.length;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!hits.filter.Passes(object)) return true;
        const btCollisionShape* shape = object->getCollisionShape();
        // A child's index in the compound is the part number that ColliderOf takes. Its transform
        // is relative to the object, so it goes through the object's to reach the world.
        if (shape->isCompound()) {
            const auto* compound = static_cast<const btCompoundShape*>(shape);
            for (int part = 0; part < compound->getNumChildShapes(); ++part) {
                Test(object, part, object->getWorldTransform() * compound->getChildTransform(part),
                     *compound->getChildShape(part));
            }
        } else {
            Test(object, 0, object->getWorldTransform(), *shape);
        }
        return true;
    }

    // Where the ray enters the box, by the slabs between its faces. A ray that starts inside meets nothing.
    void Test(const btCollisionObject* object, int part, const btTransform& transform, const btCollisionShape& shape) {
        if (shape.getShapeType() != BOX_SHAPE_PROXYTYPE) return;
        // Bullet stores a box's inner size without the margin, so the margin is added back to get
        // the real faces.
        const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
        // In the box's own frame the faces lie square to the axes. The basis is a pure rotation,
        // so its transpose is its inverse and distances along the ray stay in metres.
        const btVector3 origin = transform.invXform(from);
        const btVector3 heading = transform.getBasis().transpose() * direction;
        // The ray is inside the box between enter, the farthest of the near faces, and leave, the
        // nearest of the far ones. With half extents of 1, an origin of (-5, 0.2, 0) and a heading
        // of (1, 0, 0), x gives 4 and 6 while y and z are skipped, so the ray enters at 4 m
        // through the -x face.
        float enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
        int face = -1;
        for (int axis = 0; axis < 3; ++axis) {
            // The ray runs parallel to these two faces, so it either stays between them all the
            // way or misses the box. Leaving here also keeps a near-zero divisor out of the lines
            // below.
            if (std::abs(heading[axis]) < 1e-9f) {
                if (std::abs(origin[axis]) > half[axis]) return;
                continue;
            }
            float near = (-half[axis] - origin[axis]) / heading[axis];
            float far = (half[axis] - origin[axis]) / heading[axis];
            // With a negative heading the positive face comes first.
            if (near > far) std::swap(near, far);
            if (near > enter) {
                enter = near;
                face = axis;
            }
            leave = std::min(leave, far);
        }
        // When enter exceeds leave, the ray left one pair of faces before it got between another.
        // A negative enter means that it starts inside the box or that the box lies behind it.
        if (face < 0 || enter > leave || enter < 0) return;
        const float fraction = enter / hits.length;
        if (fraction > 1 || (hits.closestOnly && fraction >= searched)) return;
        btVector3 normal(0, 0, 0);
        // The entered face looks against the heading. The normal is still in the box's frame here
        // and is turned to world axes for the hit.
        normal[face] = heading[face] > 0 ? -1 : 1;
        searched = hits.Add(object, part, transform.getBasis() * normal, from + direction * enter, fraction, searched);
    }
};

// Feeds Bullet's results for a moving convex shape into Hits, with m_closestHitFraction as the
// limit. A search for all hits leaves that limit alone, so farther hits keep coming.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    Hits hits;

    explicit SweepCollector(Hits hits) : hits(std::move(hits)) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return hits.filter.Passes(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // For a child of a compound, Bullet puts the child's index into the triangle index; a
        // plain shape comes without shape info and counts as part 0.
        const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
        btVector3 normal = result.m_hitNormalLocal;
        if (!normalInWorldSpace) normal = result.m_hitCollisionObject->getWorldTransform().getBasis() * normal;
        m_closestHitFraction = hits.Add(result.m_hitCollisionObject, part, normal, result.m_hitPointLocal,
                                        result.m_hitFraction, m_closestHitFraction);
        return m_closestHitFraction;
    }
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    Filter filter;
    const btCollisionObject* probe;
    std::vector<Collider*> found;

    OverlapCollector(Filter filter, const btCollisionObject* probe) : filter(filter), probe(probe) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Passes(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrapA, int, int indexA,
                             const btCollisionObjectWrapper* wrapB, int, int indexB) override {
        // Bullet can also report points of pairs that are close but still apart; a positive
        // distance is such a gap.
        if (point.getDistance() > 0) return 0;
        // The probe can be on either side of the pair, so the other object and the index on its
        // side have to be picked together.
        const bool probeIsA = wrapA->getCollisionObject() == probe;
        Collider* collider = filter.Accept(probeIsA ? wrapB->getCollisionObject() : wrapA->getCollisionObject(),
                                           probeIsA ? indexB : indexA);
        // One pair can give several contact points, yet the collider is listed once.
        if (collider && std::find(found.begin(), found.end(), collider) == found.end()) found.push_back(collider);
        return 0;
    }
};

std::vector<RaycastHit> Ray(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, Triggers triggers,
                            bool closestOnly) {
    btCollisionWorld* world = PhysicsWorld::Synced();
    const Vec3 unit = direction.Normalized();
    // The distance test is written as a negation so that NaN gives no hits either.
    if (!world || unit == Vec3{} || !(maxDistance > 0)) return {};
    // An infinite distance would otherwise give an end point that is not finite.
    const float length = std::min(maxDistance, kFarthestQuery);
    const btVector3 from = ToBullet(origin), to = ToBullet(origin + unit * length);
    RayCollector collector({{mask, triggers}, closestOnly, length, {}}, from, ToBullet(unit));
    world->getBroadphase()->rayTest(from, to, collector);
    if (!closestOnly) SortByDistance(collector.hits.list);
    return std::move(collector.hits.list);
}

// The colliders that the shape overlaps where it stands, in the order they were enabled.
std::vector<Collider*> Overlapping(btCollisionWorld& world, const btCollisionShape& shape, Vec3 center,
                                   Quat orientation, Filter filter) {
    // The probe is not added to the world, so it needs no removal and other queries cannot meet
    // it. The cast is there because Bullet takes the shape as non-const.
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    probe.setWorldTransform(btTransform(ToBullet(orientation.Normalized()), ToBullet(center)));
    OverlapCollector collector(filter, &probe);
    world.contactTest(&probe, collector);
    std::sort(collector.found.begin(), collector.found.end(),
              [](const Collider* a, const Collider* b) { return a->Serial() < b->Serial(); });
    return std::move(collector.found);
}

std::vector<Ref<Collider>> Overlap(const btCollisionShape& shape, Vec3 center, Quat orientation, LayerMask mask,
                                   Triggers triggers) {
    btCollisionWorld* world = PhysicsWorld::Synced();
    if (!world) return {};
    const std::vector<Collider*> found = Overlapping(*world, shape, center, orientation, {mask, triggers});
    return {found.begin(), found.end()};
}

// What the volume overlaps at the start is left out of the nearest hit; a list has it first, at distance 0, with
// the normal against the way.
std::vector<RaycastHit> Sweep(const btConvexShape& shape, Vec3 origin, Quat orientation, Vec3 direction,
                              float maxDistance, LayerMask mask, Triggers triggers, bool closestOnly) {
    btCollisionWorld* world = PhysicsWorld::Synced();
    const Vec3 unit = direction.Normalized();
    if (!world || unit == Vec3{} || !(maxDistance > 0)) return {};
    const Filter filter{mask, triggers};
    const std::vector<Collider*> atStart = Overlapping(*world, shape, origin, orientation, filter);
    const float length = std::min(maxDistance, kFarthestQuery);
    const btQuaternion rotation = ToBullet(orientation.Normalized());
    const btTransform from(rotation, ToBullet(origin)), to(rotation, ToBullet(origin + unit * length));
    // Something overlapped at the start would be hit at once and end a nearest search there. In
    // that case all hits are gathered, and the nearest is chosen after the overlapped colliders
    // are taken out. Starting in a floor with a wall 3 m ahead, the answer is the wall.
    SweepCollector collector({filter, closestOnly && atStart.empty(), length, {}});
    world->convexSweepTest(&shape, from, to, collector);
    std::vector<RaycastHit>& swept = collector.hits.list;
    // The list needs this as well, since it adds the overlapped colliders itself and would
    // otherwise hold them twice.
    std::erase_if(swept, [&](const RaycastHit& hit) {
        return std::find(atStart.begin(), atStart.end(), hit.collider.Get()) != atStart.end();
    });
    SortByDistance(swept);
    if (closestOnly) {
        if (swept.size() > 1) swept.resize(1);
        return std::move(swept);
    }
    std::vector<RaycastHit> hits;
    // These hits have no single contact point, so the start position of the volume stands in for
    // it.
    for (Collider* collider : atStart) hits.push_back(MakeHit(*collider, origin, -unit, 0));
    hits.insert(hits.end(), std::make_move_iterator(swept.begin()), std::make_move_iterator(swept.end()));
    return hits;
}

std::optional<RaycastHit> First(std::vector<RaycastHit> hits) {
    if (hits.empty()) return std::nullopt;
    return std::move(hits.front());
}

// Flat, zero or negative input still makes a box: (0.5, 0, 0.5) becomes (0.5, 0.001, 0.5).
btVector3 HalfExtents(Vec3 halfExtents) {
    constexpr float kSmallest = 1e-3f;  // m
    return ToBullet(Max(halfExtents, Vec3{kSmallest, kSmallest, kSmallest}));
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                           Triggers triggers) {
    // A nearest search leaves at most one hit in the list, which First turns into an optional.
    return First(Ray(origin, direction, maxDistance, mask, triggers, true));
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                            Triggers triggers) {
    return Ray(origin, direction, maxDistance, mask, triggers, false);
}

std::optional<RaycastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                              LayerMask mask, Triggers triggers) {
    const btSphereShape sphere(radius);
    return First(Sweep(sphere, origin, {}, direction, maxDistance, mask, triggers, true));
}

std::vector<RaycastHit> Physics::SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                               LayerMask mask, Triggers triggers) {
    const btSphereShape sphere(radius);
    return Sweep(sphere, origin, {}, direction, maxDistance, mask, triggers, false);
}

std::optional<RaycastHit> Physics::BoxCast(Vec3 center, Vec3 halfExtents, Vec3 direction, Quat orientation,
                                           float maxDistance, LayerMask mask, Triggers triggers) {
    const btBoxShape box(HalfExtents(halfExtents));
    // Sweep takes the orientation before the direction, the other way round from this method's
    // parameters.
    return First(Sweep(box, center, orientation, direction, maxDistance, mask, triggers, true));
}

std::vector<RaycastHit> Physics::BoxCastAll(Vec3 center, Vec3 halfExtents, Vec3 direction, Quat orientation,
                                            float maxDistance, LayerMask mask, Triggers triggers) {
    const btBoxShape box(HalfExtents(halfExtents));
    return Sweep(box, center, orientation, direction, maxDistance, mask, triggers, false);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
    btSphereShape sphere(radius);
    // The result is ordered by serial number, not by distance from the centre.
    return Overlap(sphere, center, {}, mask, triggers);
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation, LayerMask mask,
                                               Triggers triggers) {
    btBoxShape box(HalfExtents(halfExtents));
    return Overlap(box, center, orientation, mask, triggers);
}

}  // namespace dravelin
