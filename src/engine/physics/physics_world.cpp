#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <array>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"

namespace dravelin {
namespace {

// Boxes are rounded by this much at their edges; small, since box against box is worked out exactly.
constexpr float kBoxMargin = 0.01f;           // m
constexpr float kMinimumHalfExtent = 0.005f;  // m
constexpr float kPlaceholderRadius = 0.05f;   // m, the shape of a body without solid colliders
constexpr float kLinearSleepSpeed = 0.05f;    // m/s
constexpr float kAngularSleepSpeed = 0.05f;   // rad/s
constexpr float kCcdShareOfSmallestExtent = 0.5f;
constexpr int kGroupAll = -1;

std::array<LayerMask, kLayerCount> layerMatrix = [] {
    std::array<LayerMask, kLayerCount> all{};
    all.fill(kAllLayers);
    return all;
}();
Vec3 gravity = Physics::kDefaultGravity;
std::uint64_t nextColliderId = 0;

const SimObject* SimOf(const btCollisionObject* object) {
    return static_cast<const SimObject*>(object->getUserPointer());
}

bool IsDynamic(const SimObject& sim) {
    return sim.body && !sim.body->owner->IsKinematic();
}

// Which pairs the broad phase passes on: layers that meet, never two parts of one body, and only where something
// moves. Two solid bodies meet only when one of them is dynamic.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxyA, btBroadphaseProxy* proxyB) const override {
        const SimObject* a = SimOf(static_cast<btCollisionObject*>(proxyA->m_clientObject));
        const SimObject* b = SimOf(static_cast<btCollisionObject*>(proxyB->m_clientObject));
        if (!a || !b) return true;  // A query's own object.
        if (a->body && a->body == b->body) return false;
        if ((a->meets & b->layers) == 0) return false;
        if (!a->body && !b->body) return false;
        if (!a->trigger && !b->trigger) return IsDynamic(*a) || IsDynamic(*b);
        return true;
    }
};

// The layers of two parts of bodies, within a pair that the broad phase passed.
bool PartsMeet(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* colliderA = static_cast<const Collider*>(a->getUserPointer());
    const auto* colliderB = static_cast<const Collider*>(b->getUserPointer());
    if (!colliderA || !colliderB) return true;
    return Physics::LayersCollide(colliderA->Object().Layer(), colliderB->Object().Layer());
}

struct World {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;

    std::vector<std::unique_ptr<PhysicsBody>> bodies;  // In the order they were enabled.
    std::vector<std::unique_ptr<SimObject>> loose;     // Static and trigger colliders.
    std::vector<Collider*> colliders;                  // In the order they were enabled.
    bool topologyDirty = false;
    // The scene's counts of changes when the simulation last took up every pose and layer; none while it must.
    std::optional<std::pair<std::uint64_t, std::uint64_t>> syncedChanges;

    World() {
        dynamics.setGravity(ToBullet(gravity));
        dynamics.getPairCache()->setOverlapFilterCallback(&filter);
        dynamics.setForceUpdateAllAabbs(false);
        gCompoundChildShapePairCallback = &PartsMeet;
        gCompoundCompoundChildShapePairCallback = &PartsMeet;
    }

    ~World() {
        for (auto& body : bodies) DeleteBody(*body);
        for (auto& sim : loose) DeleteSim(*sim);
    }

    void Insert(SimObject& sim) {
        if (sim.inWorld) return;
        if (auto* rigid = btRigidBody::upcast(sim.object)) {
            dynamics.addRigidBody(rigid, kGroupAll, kGroupAll);
        } else {
            dynamics.addCollisionObject(sim.object, kGroupAll, kGroupAll);
        }
        sim.inWorld = true;
    }

    void Take(SimObject& sim) {
        if (!sim.inWorld) return;
        if (auto* rigid = btRigidBody::upcast(sim.object)) {
            dynamics.removeRigidBody(rigid);
        } else {
            dynamics.removeCollisionObject(sim.object);
        }
        sim.inWorld = false;
    }

    void DeleteShapes(SimObject& sim) {
        for (btCollisionShape* part : sim.parts) delete part;
        delete sim.shape;  // A compound, or the only shape of a loose object.
        sim.shape = nullptr;
        sim.parts.clear();
        sim.partPlaces.clear();
        sim.partVersions.clear();
    }

    void DeleteSim(SimObject& sim) {
        Take(sim);
        for (Collider* collider : sim.colliders) {
            if (collider && PhysicsAccess::Sim(*collider) == &sim) PhysicsAccess::Sim(*collider) = nullptr;
        }
        DeleteShapes(sim);
        delete sim.object;
        sim.object = nullptr;
    }

    void DeleteBody(PhysicsBody& body) {
        for (SimObject* rider : body.riders) {
            Take(*rider);
            rider->body = nullptr;
            rider->dirty = true;
        }
        body.riders.clear();
        DeleteSim(body.sim);
        body.rigid = nullptr;
    }
};

std::unique_ptr<World> world;

void SubscribeOnce();

World& TheWorld() {
    if (!world) {
        world = std::make_unique<World>();
        SubscribeOnce();
    }
    return *world;
}

void ForgetWorldWhenEmpty() {
    if (world && world->bodies.empty() && world->colliders.empty()) {
        world.reset();
        ForgetContacts();
    }
}

Vec3 AbsScale(Vec3 scale) {
    return {std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)};
}

BodyPose Compose(const BodyPose& outer, const BodyPose& inner) {
    return {outer.position + outer.rotation * inner.position, outer.rotation * inner.rotation};
}

// Where an object lies in the frame of one of its ancestors (unscaled), from the local poses alone, so that it does
// not wobble with the ancestor's world pose.
BodyPose RelativePose(const SceneObject& object, const SceneObject& ancestor) {
    if (&object == &ancestor) return {};
    BodyPose pose{object.LocalPosition(), object.LocalRotation()};
    for (SceneObject* parent = object.Parent(); parent && parent != &ancestor; parent = parent->Parent()) {
        pose.position = parent->LocalPosition() + parent->LocalRotation() * (parent->LocalScale() * pose.position);
        pose.rotation = parent->LocalRotation() * pose.rotation;
    }
    pose.position = ancestor.Scale() * pose.position;
    return pose;
}

btTransform ToTransform(const BodyPose& pose) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}

struct BoxPart {
    btBoxShape* shape;
    BodyPose offset;  // Of the box within its collider's object.
    float volume;
};

// The collider's shape, sized by its object's scale.
BoxPart MakeBox(const Collider& collider) {
    const auto* box = dynamic_cast<const BoxCollider*>(&collider);
    const Vec3 scale = collider.Object().Scale();
    const Vec3 size = box ? box->Size() : kUnitScale;
    const Vec3 center = box ? box->Center() : Vec3{};
    const Vec3 half = Max(AbsScale(size * scale) / 2, Vec3{kMinimumHalfExtent, kMinimumHalfExtent, kMinimumHalfExtent});
    auto* shape = new btBoxShape(ToBullet(half));
    shape->setMargin(std::min(kBoxMargin, std::min({half.x, half.y, half.z}) / 2));
    shape->setUserPointer(const_cast<Collider*>(&collider));
    return {shape, {center * scale, {}}, 8 * half.x * half.y * half.z};
}

Ref<Rigidbody> BodyFor(const Collider& collider) {
    for (SceneObject* object = &collider.Object(); object; object = object->Parent()) {
        if (const Ref<Rigidbody> body = object->Get<Rigidbody>(); body && PhysicsAccess::Body(*body)) return body;
    }
    return nullptr;
}

LayerMask LayersOf(const SimObject& sim) {
    LayerMask layers = 0;
    for (const Collider* collider : sim.colliders) {
        if (collider) layers |= MaskOf(collider->Object().Layer());
    }
    return layers;
}

void RefreshLayers(SimObject& sim) {
    sim.layers = LayersOf(sim);
    sim.meets = PhysicsWorld::MeetMask(sim.layers);
}

void ApplyBodySettings(PhysicsBody& body) {
    const Rigidbody& owner = *body.owner;
    btRigidBody& rigid = *body.rigid;
    // Both flags follow the body as it is now: one built before its colliders came must answer contacts after.
    int flags = rigid.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (owner.IsKinematic()) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (body.sim.colliders.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    rigid.setCollisionFlags(flags);

    const float mass = owner.IsKinematic() ? 0 : std::max(owner.Mass(), 1e-6f);
    btVector3 inertia(0, 0, 0);
    if (mass > 0) {
        if (body.sim.colliders.empty()) {
            btBoxShape unit(btVector3(0.5f, 0.5f, 0.5f));
            unit.calculateLocalInertia(mass, inertia);
        } else {
            body.sim.shape->calculateLocalInertia(mass, inertia);
        }
    }
    rigid.setMassProps(mass, inertia);
    rigid.updateInertiaTensor();

    rigid.setFlags(owner.UseGravity() ? rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                                      : rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid.setGravity(owner.UseGravity() ? ToBullet(gravity) : btVector3(0, 0, 0));

    const BodyConstraints frozen = owner.Constraints();
    const auto free = [frozen](BodyConstraints flag) { return HasAny(frozen, flag) ? 0.0f : 1.0f; };
    rigid.setLinearFactor(btVector3(free(BodyConstraints::FreezePositionX), free(BodyConstraints::FreezePositionY),
                                    free(BodyConstraints::FreezePositionZ)));
    rigid.setAngularFactor(btVector3(free(BodyConstraints::FreezeRotationX), free(BodyConstraints::FreezeRotationY),
                                     free(BodyConstraints::FreezeRotationZ)));
    rigid.setSleepingThresholds(kLinearSleepSpeed, kAngularSleepSpeed);

    float smallest = kUnlimited;
    for (const btCollisionShape* part : body.sim.parts) {
        const btVector3 half = static_cast<const btBoxShape*>(part)->getHalfExtentsWithMargin();
        smallest = std::min({smallest, half.x(), half.y(), half.z()});
    }
    // Kept on the body for StopAtFirstObstacle; the library's own sweep leaves compound shapes out.
    // A step shorter than the thinnest half of the body cannot carry it past a wall.
    const float thinnest = smallest == kUnlimited ? 0 : smallest;
    rigid.setCcdMotionThreshold(thinnest);
    rigid.setCcdSweptSphereRadius(thinnest * kCcdShareOfSmallestExtent);
    if (owner.IsKinematic()) {
        rigid.setActivationState(DISABLE_DEACTIVATION);
    } else if (rigid.getActivationState() == DISABLE_DEACTIVATION) {
        rigid.forceActivationState(ACTIVE_TAG);
    }
}

// Makes the body's shape and mass again from its colliders.
void BuildBody(World& w, PhysicsBody& body, std::vector<Collider*> colliders) {
    Rigidbody& owner = *body.owner;
    SceneObject& object = owner.Object();
    object.Watch();
    SimObject& sim = body.sim;
    w.Take(sim);
    w.DeleteShapes(sim);
    for (Collider* old : sim.colliders) {
        if (old && PhysicsAccess::Sim(*old) == &sim) PhysicsAccess::Sim(*old) = nullptr;
    }
    std::erase(colliders, nullptr);
    sim.colliders = std::move(colliders);

    auto* compound = new btCompoundShape(true, static_cast<int>(sim.colliders.size()));
    std::vector<BoxPart> boxes;
    Vec3 weighted;
    float volume = 0;
    for (std::size_t i = 0; i < sim.colliders.size(); ++i) {
        Collider& collider = *sim.colliders[i];
        collider.Object().Watch();
        PhysicsAccess::Sim(collider) = &sim;
        PhysicsAccess::Part(collider) = static_cast<int>(i);
        const BoxPart box = MakeBox(collider);
        const BodyPose place = RelativePose(collider.Object(), object);
        sim.parts.push_back(box.shape);
        sim.partPlaces.push_back(place);
        sim.partVersions.push_back(collider.Object().PoseVersion());
        boxes.push_back(box);
        weighted += Compose(place, box.offset).position * box.volume;
        volume += box.volume;
    }
    body.centerOfMass = PhysicsAccess::ChosenCenterOfMass(owner).value_or(volume > 0 ? weighted / volume : Vec3{});
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        BodyPose inBody = Compose(sim.partPlaces[i], boxes[i].offset);
        inBody.position -= body.centerOfMass;
        compound->addChildShape(ToTransform(inBody), boxes[i].shape);
    }
    if (sim.colliders.empty()) {
        delete compound;
        sim.shape = new btSphereShape(kPlaceholderRadius);
    } else {
        sim.shape = compound;
    }
    sim.scale = object.Scale();
    RefreshLayers(sim);

    if (!body.rigid) {
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, sim.shape);
        body.rigid = new btRigidBody(info);
        body.rigid->setUserPointer(&sim);
        body.rigid->setLinearVelocity(ToBullet(PhysicsAccess::KeptVelocity(owner)));
        body.rigid->setAngularVelocity(ToBullet(PhysicsAccess::KeptAngularVelocity(owner)));
        sim.object = body.rigid;
        body.current = body.previous = {object.Position(), object.Rotation()};
    } else {
        body.rigid->setCollisionShape(sim.shape);
    }
    if (!sim.colliders.empty()) {
        body.rigid->setFriction(sim.colliders.front()->Friction());
        body.rigid->setRestitution(sim.colliders.front()->Bounciness());
    }
    ApplyBodySettings(body);
    PhysicsWorld::PlaceBody(body, body.current, false);
    body.writtenVersion = object.PoseVersion();
    sim.dirty = false;
    w.Insert(sim);
}

BodyPose ColliderPose(const Collider& collider, const BodyPose& shapeOffset) {
    const SceneObject& object = collider.Object();
    return Compose({object.Position(), object.Rotation()}, shapeOffset);
}

// A static or trigger collider, on its own collision object.
void BuildLoose(World& w, SimObject& sim, Collider& collider, PhysicsBody* body) {
    w.Take(sim);
    w.DeleteShapes(sim);
    collider.Object().Watch();
    const BoxPart box = MakeBox(collider);
    sim.body = body;
    sim.colliders = {&collider};
    sim.trigger = collider.IsTrigger();
    sim.shape = box.shape;
    sim.partPlaces = {box.offset};
    sim.scale = collider.Object().Scale();
    PhysicsAccess::Sim(collider) = &sim;
    PhysicsAccess::Part(collider) = 0;
    if (!sim.object) {
        sim.object = new btCollisionObject();
        sim.object->setUserPointer(&sim);
    }
    sim.object->setCollisionShape(sim.shape);
    int flags = body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (sim.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    sim.object->setCollisionFlags(flags);
    sim.object->setFriction(collider.Friction());
    sim.object->setRestitution(collider.Bounciness());
    if (body) sim.object->setActivationState(DISABLE_DEACTIVATION);
    sim.object->setWorldTransform(ToTransform(ColliderPose(collider, box.offset)));
    sim.poseVersion = collider.Object().PoseVersion();
    RefreshLayers(sim);
    sim.dirty = false;
    w.Insert(sim);
}

bool SamePose(const BodyPose& a, const BodyPose& b) {
    return a.position == b.position && a.rotation == b.rotation;
}

// Triggers that ride on the body go where it is. Only those whose body or own place changed are moved, so that a
// query between steps costs little.
void PlaceRiders(World& w, PhysicsBody& body, bool always = false) {
    const BodyPose bodyPose = body.current;
    const bool bodyMoved = always || !SamePose(bodyPose, body.ridersPlacedAt);
    body.ridersPlacedAt = bodyPose;
    for (SimObject* rider : body.riders) {
        const Collider* collider = rider->colliders.front();
        if (!collider) continue;
        const std::uint32_t version = collider->Object().PoseVersion();
        if (!bodyMoved && version == rider->poseVersion) continue;
        rider->poseVersion = version;
        const BodyPose place = RelativePose(collider->Object(), body.owner->Object());
        rider->object->setWorldTransform(ToTransform(Compose(Compose(bodyPose, place), rider->partPlaces.front())));
        if (rider->inWorld) w.dynamics.updateSingleAabb(rider->object);
    }
}

// Puts every collider where it belongs: in its body's shape, riding on its body, or static.
void RebuildTopology(World& w) {
    w.topologyDirty = false;
    std::map<PhysicsBody*, std::vector<Collider*>> parts;
    for (auto& body : w.bodies) parts[body.get()];
    std::vector<std::pair<Collider*, PhysicsBody*>> looseWanted;
    for (Collider* collider : w.colliders) {
        const Ref<Rigidbody> owner = BodyFor(*collider);
        PhysicsBody* body = owner ? PhysicsAccess::Body(*owner) : nullptr;
        if (body && !collider->IsTrigger()) {
            parts[body].push_back(collider);
        } else {
            looseWanted.emplace_back(collider, body);
        }
    }
    for (auto& body : w.bodies) {
        std::vector<Collider*>& wanted = parts[body.get()];
        if (body->sim.dirty || wanted != body->sim.colliders || !body->rigid) BuildBody(w, *body, wanted);
    }

    // Keeps the loose objects that still fit, in their order, and makes the others.
    std::vector<std::unique_ptr<SimObject>> kept;
    for (auto& sim : w.loose) {
        Collider* collider = sim->colliders.front();
        const bool fits = collider && PhysicsAccess::Sim(*collider) == sim.get() && !sim->dirty &&
                          sim->trigger == collider->IsTrigger() &&
                          std::any_of(looseWanted.begin(), looseWanted.end(), [&](const auto& wanted) {
                              return wanted.first == collider && wanted.second == sim->body;
                          });
        if (fits) {
            kept.push_back(std::move(sim));
        } else {
            w.DeleteSim(*sim);
        }
    }
    w.loose = std::move(kept);
    for (auto& body : w.bodies) body->riders.clear();
    for (const auto& [collider, body] : looseWanted) {
        if (!PhysicsAccess::Sim(*collider)) {
            w.loose.push_back(std::make_unique<SimObject>());
            BuildLoose(w, *w.loose.back(), *collider, body);
        }
        if (body) body->riders.push_back(PhysicsAccess::Sim(*collider));
    }
    std::stable_sort(w.loose.begin(), w.loose.end(), [](const auto& a, const auto& b) {
        return a->colliders.front()->Serial() < b->colliders.front()->Serial();
    });
    for (auto& body : w.bodies) PlaceRiders(w, *body, true);
}

void RefreshLayersIfChanged(World& w, SimObject& sim) {
    if (LayersOf(sim) != sim.layers) {
        RefreshLayers(sim);
        // The broad phase keeps its pairs; only leaving and entering again makes it ask the filter anew.
        w.Take(sim);
        w.Insert(sim);
    }
}

// The parts of a body whose objects moved on it.
void RefreshPartPlaces(PhysicsBody& body) {
    SimObject& sim = body.sim;
    auto* compound = sim.shape->isCompound() ? static_cast<btCompoundShape*>(sim.shape) : nullptr;
    const SceneObject& object = body.owner->Object();
    for (std::size_t i = 0; i < sim.colliders.size() && compound; ++i) {
        const Collider* collider = sim.colliders[i];
        if (!collider || &collider->Object() == &object) continue;
        const std::uint32_t version = collider->Object().PoseVersion();
        if (version == sim.partVersions[i]) continue;
        sim.partVersions[i] = version;
        const BodyPose place = RelativePose(collider->Object(), object);
        if (place.position == sim.partPlaces[i].position && place.rotation == sim.partPlaces[i].rotation) continue;
        sim.partPlaces[i] = place;
        const auto* box = dynamic_cast<const BoxCollider*>(collider);
        BodyPose inBody = Compose(place, {box ? box->Center() * collider->Object().Scale() : Vec3{}, {}});
        inBody.position -= body.centerOfMass;
        compound->updateChildTransform(static_cast<int>(i), ToTransform(inBody), true);
    }
}

std::pair<std::uint64_t, std::uint64_t> SceneChanges() {
    return {Transform::WatchedChanges(), SceneObject::LayerChanges()};
}

// With no watched pose or layer changed since the last whole walk, only bodies moved by the simulation or by
// MovePosition and MoveRotation can have left their riders behind.
void PlaceMovedRiders(World& w) {
    for (auto& body : w.bodies) {
        if (!SamePose(body->current, body->ridersPlacedAt)) PlaceRiders(w, *body);
    }
}

void SyncWorld(World& w) {
    const auto changes = SceneChanges();
    if (!w.topologyDirty && w.syncedChanges == changes) {
        PlaceMovedRiders(w);
        return;
    }
    w.syncedChanges.reset();
    if (w.topologyDirty) RebuildTopology(w);
    for (auto& owned : w.bodies) {
        PhysicsBody& body = *owned;
        SceneObject& object = body.owner->Object();
        if (object.Scale() != body.sim.scale) BuildBody(w, body, body.sim.colliders);
        RefreshLayersIfChanged(w, body.sim);
        RefreshPartPlaces(body);
        const std::uint32_t version = object.PoseVersion();
        if (version != body.writtenVersion) {
            const BodyPose pose{object.Position(), object.Rotation()};
            body.writtenVersion = version;
            if (!pose.position.IsFinite() || !std::isfinite(pose.rotation.w)) {
                // The simulation would lose the body for good, so it stays where it was.
                Log::Warning("{} was moved to a place that is not a number", object.Name());
                object.SetPose(body.current.position, body.current.rotation);
                body.writtenVersion = object.PoseVersion();
                continue;
            }
            const bool kinematic = body.owner->IsKinematic();
            PhysicsWorld::PlaceBody(body, pose, kinematic);
            body.current = pose;
            if (!kinematic) body.previous = pose;
            body.interpolated = false;
        }
        PlaceRiders(w, body);
    }
    for (auto& sim : w.loose) {
        RefreshLayersIfChanged(w, *sim);
        Collider* collider = sim->colliders.front();
        if (sim->body || !collider) continue;
        const SceneObject& object = collider->Object();
        if (object.PoseVersion() == sim->poseVersion) continue;
        if (object.Scale() != sim->scale) {
            BuildLoose(w, *sim, *collider, nullptr);
            continue;
        }
        sim->poseVersion = object.PoseVersion();
        const BodyPose pose = ColliderPose(*collider, sim->partPlaces.front());
        if (!pose.position.IsFinite()) continue;
        sim->object->setWorldTransform(ToTransform(pose));
        w.dynamics.updateSingleAabb(sim->object);
    }
    // A walk that moved an object itself (one placed where no number is) proves nothing for the next one.
    if (!w.topologyDirty && SceneChanges() == changes) w.syncedChanges = changes;
}

// What a fast body's sweep may stop at: solid parts of others whose layers meet its own.
struct ObstacleSweep : btCollisionWorld::ClosestConvexResultCallback {
    const PhysicsBody& body;

    ObstacleSweep(const PhysicsBody& body, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), body(body) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const SimObject* other = SimOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return other && other->body != &body && !other->trigger && (body.sim.meets & other->layers) != 0;
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
        const Collider* collider = ColliderOf(result.m_hitCollisionObject, part);
        if (!collider || (body.sim.meets & MaskOf(collider->Object().Layer())) == 0) return m_closestHitFraction;
        btVector3 normal = result.m_hitNormalLocal;
        if (!normalInWorldSpace) normal = result.m_hitCollisionObject->getWorldTransform().getBasis() * normal;
        // Sliding along a surface or leaving it is no impact.
        if (normal.dot(m_convexToWorld - m_convexFromWorld) >= 0) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }
};

// A body that moved further in the step than its thinnest part is thick sweeps a ball along its way and stops where
// the ball first meets something, so that it cannot jump over a thin wall; the next step's contact takes over.
void StopAtFirstObstacle(World& w, PhysicsBody& body, const btVector3& before) {
    btRigidBody& rigid = *body.rigid;
    const float radius = rigid.getCcdSweptSphereRadius();
    btTransform transform = rigid.getWorldTransform();
    const btVector3 motion = transform.getOrigin() - before;
    if (radius <= 0 || motion.length2() <= rigid.getCcdSquareMotionThreshold()) return;
    const btSphereShape ball(radius);
    ObstacleSweep sweep(body, before, transform.getOrigin());
    const btQuaternion rotation = transform.getRotation();
    w.dynamics.convexSweepTest(&ball, btTransform(rotation, before), transform, sweep);
    if (!sweep.hasHit()) return;
    transform.setOrigin(before + motion * sweep.m_closestHitFraction);
    rigid.setWorldTransform(transform);
    rigid.setInterpolationWorldTransform(transform);
    w.dynamics.updateSingleAabb(&rigid);
}

void WritePose(PhysicsBody& body, const BodyPose& pose) {
    SceneObject& object = body.owner->Object();
    object.SetPose(pose.position, pose.rotation);
    body.writtenVersion = object.PoseVersion();
}

// The last step's exact pose, for the steps of this frame.
void RestoreExactPoses() {
    if (!world) return;
    for (auto& body : world->bodies) {
        if (!body->interpolated) continue;
        body->interpolated = false;
        if (body->owner->Object().PoseVersion() == body->writtenVersion) WritePose(*body, body->current);
    }
}

void Interpolate() {
    if (!world) return;
    const float fraction = Time::StepFraction();
    for (auto& body : world->bodies) {
        if (body->owner->GetInterpolation() != Rigidbody::Interpolation::Interpolate) continue;
        if (body->owner->Object().PoseVersion() != body->writtenVersion) continue;
        if (SamePose(body->previous, body->current)) continue;
        WritePose(*body, {Lerp(body->previous.position, body->current.position, fraction),
                          Slerp(body->previous.rotation, body->current.rotation, fraction)});
        body->interpolated = true;
    }
}

void SubscribeOnce() {
    static bool subscribed = false;
    if (subscribed) return;
    subscribed = true;
    FrameLoop::At(Phase::BeforePhysics).Subscribe(&RestoreExactPoses);
    FrameLoop::At(Phase::Simulate).Subscribe(&PhysicsWorld::Step);
    FrameLoop::At(Phase::AfterPhysics).Subscribe(&Interpolate);
}

void Damp(btVector3& velocity, float drag, float seconds) {
    velocity *= std::max(0.0f, 1 - drag * seconds);
}

}  // namespace

void PhysicsWorld::Add(Rigidbody& rigidbody) {
    World& w = TheWorld();
    auto body = std::make_unique<PhysicsBody>();
    body->owner = &rigidbody;
    body->sim.body = body.get();
    body->sim.ofBody = true;
    rigidbody.body_ = body.get();
    w.bodies.push_back(std::move(body));
    w.topologyDirty = true;
}

void PhysicsWorld::Remove(Rigidbody& rigidbody) {
    if (!world || !rigidbody.body_) return;
    PhysicsBody* body = rigidbody.body_;
    rigidbody.velocity_ = FromBullet(body->rigid ? body->rigid->getLinearVelocity() : btVector3(0, 0, 0));
    rigidbody.angularVelocity_ = FromBullet(body->rigid ? body->rigid->getAngularVelocity() : btVector3(0, 0, 0));
    world->DeleteBody(*body);
    rigidbody.body_ = nullptr;
    std::erase_if(world->bodies, [body](const auto& owned) { return owned.get() == body; });
    world->topologyDirty = true;
    ForgetWorldWhenEmpty();
}

void PhysicsWorld::BodySettingsChanged(Rigidbody& rigidbody) {
    if (!world || !rigidbody.body_) return;
    rigidbody.body_->sim.dirty = true;
    world->topologyDirty = true;
}

void PhysicsWorld::Add(Collider& collider) {
    World& w = TheWorld();
    collider.id_ = ++nextColliderId;
    w.colliders.push_back(&collider);
    w.topologyDirty = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    if (!world) return;
    if (SimObject* sim = collider.sim_) {
        // Queries and reports skip it at once; the shapes are made again at the next step or query.
        for (Collider*& part : sim->colliders) {
            if (part == &collider) part = nullptr;
        }
        sim->dirty = true;
        collider.sim_ = nullptr;
    }
    std::erase(world->colliders, &collider);
    world->topologyDirty = true;
    ForgetWorldWhenEmpty();
}

void PhysicsWorld::ColliderChanged(Collider& collider) {
    if (!world || !collider.registered_) return;
    if (collider.sim_) collider.sim_->dirty = true;
    world->topologyDirty = true;
}

btCollisionWorld* PhysicsWorld::Synced() {
    if (!world) return nullptr;
    SyncWorld(*world);
    return &world->dynamics;
}

void PhysicsWorld::Step() {
    if (!world) return;
    World& w = *world;
    for (auto& body : w.bodies) body->previous = body->current;
    SyncWorld(w);

    const float seconds = Time::kPhysicsStep;
    std::vector<Vec3> positionsBefore;
    positionsBefore.reserve(w.bodies.size());
    for (auto& body : w.bodies) {
        btRigidBody& rigid = *body->rigid;
        const Rigidbody& owner = *body->owner;
        positionsBefore.push_back(FromBullet(rigid.getWorldTransform().getOrigin()));
        if (owner.IsKinematic()) {
            btVector3 linear, angular;
            btTransformUtil::calculateVelocity(rigid.getInterpolationWorldTransform(), rigid.getWorldTransform(),
                                               seconds, linear, angular);
            body->velocityBeforeStep = FromBullet(linear);
            continue;
        }
        if (rigid.isActive()) {
            btVector3 linear = rigid.getLinearVelocity();
            btVector3 angular = rigid.getAngularVelocity();
            Damp(linear, owner.Drag(), seconds);
            Damp(angular, owner.AngularDrag(), seconds);
            rigid.setLinearVelocity(linear);
            rigid.setAngularVelocity(angular);
        }
        body->velocityBeforeStep = FromBullet(rigid.getLinearVelocity());
    }

    w.dynamics.stepSimulation(seconds, 0, seconds);

    for (std::size_t i = 0; i < w.bodies.size(); ++i) {
        PhysicsBody& body = *w.bodies[i];
        btRigidBody& rigid = *body.rigid;
        const Rigidbody& owner = *body.owner;
        if (!owner.IsKinematic()) {
            StopAtFirstObstacle(w, body, ToBullet(positionsBefore[i]));
            const BodyConstraints frozen = owner.Constraints();
            if (HasAny(frozen, BodyConstraints::FreezePosition)) {
                btTransform transform = rigid.getWorldTransform();
                btVector3 origin = transform.getOrigin();
                const Vec3 before = positionsBefore[i];
                if (HasAny(frozen, BodyConstraints::FreezePositionX)) origin.setX(before.x);
                if (HasAny(frozen, BodyConstraints::FreezePositionY)) origin.setY(before.y);
                if (HasAny(frozen, BodyConstraints::FreezePositionZ)) origin.setZ(before.z);
                transform.setOrigin(origin);
                rigid.setWorldTransform(transform);
                rigid.setInterpolationWorldTransform(transform);
            }
            const btVector3 angular = rigid.getAngularVelocity();
            const float limit = owner.MaxAngularVelocity();
            if (angular.length() > limit) rigid.setAngularVelocity(angular * (limit / angular.length()));
            body.current = ObjectPose(body);
        }
        if (!SamePose(body.previous, body.current) || body.owner->Object().PoseVersion() != body.writtenVersion) {
            WritePose(body, body.current);
        }
    }
    ReportContacts(w.dynamics);
}

void PhysicsWorld::Shift(Vec3 offset) {
    if (world) SyncWorld(*world);
    for (const Ref<SceneObject>& root : Scenes::AllRoots()) {
        if (root) root->SetPosition(root->Position() + offset);
    }
    if (!world) return;
    const btVector3 shift = ToBullet(offset);
    for (auto& body : world->bodies) {
        btRigidBody& rigid = *body->rigid;
        btTransform transform = rigid.getWorldTransform();
        transform.setOrigin(transform.getOrigin() + shift);
        rigid.setWorldTransform(transform);
        btTransform interpolation = rigid.getInterpolationWorldTransform();
        interpolation.setOrigin(interpolation.getOrigin() + shift);
        rigid.setInterpolationWorldTransform(interpolation);
        body->previous.position += offset;
        body->current.position += offset;
        body->writtenVersion = body->owner->Object().PoseVersion();
        if (body->sim.inWorld) world->dynamics.updateSingleAabb(&rigid);
        PlaceRiders(*world, *body, true);
    }
    for (auto& sim : world->loose) {
        if (sim->body || !sim->colliders.front()) continue;
        btTransform transform = sim->object->getWorldTransform();
        transform.setOrigin(transform.getOrigin() + shift);
        sim->object->setWorldTransform(transform);
        sim->poseVersion = sim->colliders.front()->Object().PoseVersion();
        if (sim->inWorld) world->dynamics.updateSingleAabb(sim->object);
    }
}

LayerMask PhysicsWorld::MeetMask(LayerMask layers) {
    LayerMask meets = 0;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (layers & MaskOf(layer)) meets |= layerMatrix[layer];
    }
    return meets;
}

Vec3 PhysicsWorld::Gravity() {
    return gravity;
}

void PhysicsWorld::SetGravity(Vec3 value) {
    gravity = value;
    if (!world) return;
    world->dynamics.setGravity(ToBullet(value));
    for (auto& body : world->bodies) {
        if (body->owner->UseGravity()) body->rigid->setGravity(ToBullet(value));
    }
}

void PhysicsWorld::SetLayersCollide(int layerA, int layerB, bool collide) {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) {
        throw std::out_of_range("no such layer");
    }
    const auto set = [collide](LayerMask& row, int layer) {
        row = collide ? row | MaskOf(layer) : row & ~MaskOf(layer);
    };
    set(layerMatrix[layerA], layerB);
    set(layerMatrix[layerB], layerA);
    if (!world) return;
    // Every object asks the filter again.
    world->syncedChanges.reset();
    for (auto& body : world->bodies) body->sim.layers = ~LayerMask{0};
    for (auto& sim : world->loose) sim->layers = ~LayerMask{0};
}

BodyPose PhysicsWorld::ObjectPose(const PhysicsBody& body) {
    const btTransform& transform = body.rigid->getWorldTransform();
    const Quat rotation = QuatFromBullet(transform.getRotation());
    return {FromBullet(transform.getOrigin()) - rotation * body.centerOfMass, rotation};
}

void PhysicsWorld::PlaceBody(PhysicsBody& body, const BodyPose& objectPose, bool push) {
    const btTransform transform =
        ToTransform({objectPose.position + objectPose.rotation * body.centerOfMass, objectPose.rotation});
    body.rigid->setWorldTransform(transform);
    if (!push) body.rigid->setInterpolationWorldTransform(transform);
    body.rigid->activate();
    if (world && body.sim.inWorld) world->dynamics.updateSingleAabb(body.rigid);
}

Collider* ColliderOf(const btCollisionObject* object, int part) {
    const SimObject* sim = SimOf(object);
    if (!sim || sim->colliders.empty()) return nullptr;
    const std::size_t index = part < 0 ? 0 : static_cast<std::size_t>(part);
    return index < sim->colliders.size() ? sim->colliders[index] : nullptr;
}

}  // namespace dravelin
