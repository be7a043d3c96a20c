#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

namespace dravelin {
namespace {

// An unlimited query still ends somewhere.
constexpr float kFarthestQuery = 10000;  // m

struct Filter {
    LayerMask mask;
    Triggers triggers;

    bool Passes(const btCollisionObject* object) const {
        const auto* sim = static_cast<const SimObject*>(object->getUserPointer());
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
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->Serial() < b.collider->Serial();
    });
}

struct RayCollector : btCollisionWorld::RayResultCallback {
    Filter filter;
    bool closestOnly;
    float length;
    btVector3 from, to;
    std::vector<RaycastHit> hits;

    RayCollector(Filter filter, bool closestOnly, float length, btVector3 from, btVector3 to)
        : filter(filter), closestOnly(closestOnly), length(length), from(from), to(to) {
        // The default test against boxes misses now and then when the box is far larger than the ray is long.
        m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Passes(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
        Collider* collider = filter.Accept(result.m_collisionObject, part);
        if (!collider) return m_closestHitFraction;
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        const float fraction = result.m_hitFraction;
        RaycastHit hit = MakeHit(*collider, FromBullet(from.lerp(to, fraction)), FromBullet(normal), fraction * length);
        if (closestOnly) {
            hits.assign(1, std::move(hit));
            m_closestHitFraction = fraction;
            m_collisionObject = result.m_collisionObject;
            return fraction;
        }
        hits.push_back(std::move(hit));
        m_collisionObject = result.m_collisionObject;
        return m_closestHitFraction;
    }
};

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    Filter filter;
    bool closestOnly;
    float length;
    std::vector<RaycastHit> hits;

    SweepCollector(Filter filter, bool closestOnly, float length)
        : filter(filter), closestOnly(closestOnly), length(length) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Passes(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
        Collider* collider = filter.Accept(result.m_hitCollisionObject, part);
        if (!collider) return m_closestHitFraction;
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        const float fraction = result.m_hitFraction;
        RaycastHit hit = MakeHit(*collider, FromBullet(result.m_hitPointLocal), FromBullet(normal), fraction * length);
        if (closestOnly) {
            hits.assign(1, std::move(hit));
            m_closestHitFraction = fraction;
            return fraction;
        }
        hits.push_back(std::move(hit));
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
        if (point.getDistance() > 0) return 0;
        const bool probeIsA = wrapA->getCollisionObject() == probe;
        Collider* collider = filter.Accept(probeIsA ? wrapB->getCollisionObject() : wrapA->getCollisionObject(),
                                           probeIsA ? indexB : indexA);
        if (collider && std::find(found.begin(), found.end(), collider) == found.end()) found.push_back(collider);
        return 0;
    }
};

std::vector<RaycastHit> Ray(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, Triggers triggers,
                            bool closestOnly) {
    btCollisionWorld* world = PhysicsWorld::Synced();
    const Vec3 unit = direction.Normalized();
    if (!world || unit == Vec3{} || !(maxDistance > 0)) return {};
    const float length = std::min(maxDistance, kFarthestQuery);
    const btVector3 from = ToBullet(origin), to = ToBullet(origin + unit * length);
    RayCollector collector({mask, triggers}, closestOnly, length, from, to);
    world->rayTest(from, to, collector);
    if (!closestOnly) SortByDistance(collector.hits);
    return std::move(collector.hits);
}

std::vector<RaycastHit> Sweep(const btConvexShape& shape, Vec3 origin, Quat orientation, Vec3 direction,
                              float maxDistance, LayerMask mask, Triggers triggers, bool closestOnly) {
    btCollisionWorld* world = PhysicsWorld::Synced();
    const Vec3 unit = direction.Normalized();
    if (!world || unit == Vec3{} || !(maxDistance > 0)) return {};
    const float length = std::min(maxDistance, kFarthestQuery);
    const btQuaternion rotation = ToBullet(orientation.Normalized());
    const btTransform from(rotation, ToBullet(origin)), to(rotation, ToBullet(origin + unit * length));
    SweepCollector collector({mask, triggers}, closestOnly, length);
    world->convexSweepTest(&shape, from, to, collector);
    if (!closestOnly) SortByDistance(collector.hits);
    return std::move(collector.hits);
}

std::optional<RaycastHit> First(std::vector<RaycastHit> hits) {
    if (hits.empty()) return std::nullopt;
    return std::move(hits.front());
}

std::vector<Ref<Collider>> Overlap(btCollisionShape& shape, Vec3 center, Quat orientation, LayerMask mask,
                                   Triggers triggers) {
    btCollisionWorld* world = PhysicsWorld::Synced();
    if (!world) return {};
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(ToBullet(orientation.Normalized()), ToBullet(center)));
    OverlapCollector collector({mask, triggers}, &probe);
    world->contactTest(&probe, collector);
    std::sort(collector.found.begin(), collector.found.end(),
              [](const Collider* a, const Collider* b) { return a->Serial() < b->Serial(); });
    return {collector.found.begin(), collector.found.end()};
}

btVector3 HalfExtents(Vec3 halfExtents) {
    constexpr float kSmallest = 1e-3f;  // m
    return ToBullet(Max(halfExtents, Vec3{kSmallest, kSmallest, kSmallest}));
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                           Triggers triggers) {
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
    return First(Sweep(box, center, orientation, direction, maxDistance, mask, triggers, true));
}

std::vector<RaycastHit> Physics::BoxCastAll(Vec3 center, Vec3 halfExtents, Vec3 direction, Quat orientation,
                                            float maxDistance, LayerMask mask, Triggers triggers) {
    const btBoxShape box(HalfExtents(halfExtents));
    return Sweep(box, center, orientation, direction, maxDistance, mask, triggers, false);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
    btSphereShape sphere(radius);
    return Overlap(sphere, center, {}, mask, triggers);
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation, LayerMask mask,
                                               Triggers triggers) {
    btBoxShape box(HalfExtents(halfExtents));
    return Overlap(box, center, orientation, mask, triggers);
}

}  // namespace dravelin
