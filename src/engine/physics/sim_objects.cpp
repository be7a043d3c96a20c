/*
 * Turns scene colliders into Bullet objects: a body's solid colliders become the boxes of one
 * compound on a rigid body, and any other collider gets a collision object of its own. Both
 * builders take the object out of the world, free its old shapes, make new ones, link the
 * colliders back to it and insert it again. Layers, flags and pose are set before the insertion,
 * because Bullet and the pair filter read them from then on. The Bullet object itself outlives a
 * rebuild, so a body keeps its velocity.
 */
#include "engine/physics/sim_objects.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/poses.h"
#include "engine/physics/simulation.h"
#include "engine/scene/scene_object.h"

namespace dravelin {
namespace {

// Boxes are rounded by this much at their edges; small, since box against box is worked out exactly.
constexpr float kBoxMargin = 0.01f;           // m
// Keeps a flat or zero-scaled box solid: at scale 0 each half is 0.005, so the volume is 1e-6 and
// never zero, which the division by volume in BuildBody relies on.
constexpr float kMinimumHalfExtent = 0.005f;  // m
constexpr float kPlaceholderRadius = 0.05f;   // m, the shape of a body without solid colliders
constexpr float kLinearSleepSpeed = 0.05f;    // m/s
constexpr float kAngularSleepSpeed = 0.05f;   // rad/s
constexpr float kCcdShareOfSmallestExtent = 0.5f;

// A mirrored object has a negative scale, but half extents must be positive.
Vec3 AbsScale(Vec3 scale) {
    return {std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)};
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
    // Size 2 at scale -0.5 gives |-1| / 2 = 0.5; size 1 at scale 0.004 gives 0.002, which is
    // raised to 0.005.
    const Vec3 half = Max(AbsScale(size * scale) / 2, Vec3{kMinimumHalfExtent, kMinimumHalfExtent, kMinimumHalfExtent});
    // Owned by the SimObject that receives it, through parts or shape, until DeleteShapes frees
    // it.
    auto* shape = new btBoxShape(ToBullet(half));
    // The margin lies inside the box, so the outer size stays the same. A half extent of 0.005
    // gets a margin of 0.0025, since 0.01 would leave no core.
    shape->setMargin(std::min(kBoxMargin, std::min({half.x, half.y, half.z}) / 2));
    // PartsMeet reads the collider back from here to compare the layers of two parts.
    shape->setUserPointer(const_cast<Collider*>(&collider));
    // The centre takes the signed scale, so mirroring moves the box to the other side of its
    // object.
    return {shape, {center * scale, {}}, 8 * half.x * half.y * half.z};
}

// Carries the owner's settings over to the rigid body. It reads sim.shape and sim.parts, so it
// must run after they are rebuilt, and before Insert.
void ApplyBodySettings(PhysicsBody& body) {
    const Rigidbody& owner = *body.owner;
    btRigidBody& rigid = *body.rigid;
    // Both flags follow the body as it is now: one built before its colliders came must answer contacts after.
    int flags = rigid.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (owner.IsKinematic()) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (body.sim.colliders.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    rigid.setCollisionFlags(flags);

    // Bullet takes mass 0 as immovable, which suits a kinematic body; a dynamic one is held just
    // above it.
    const float mass = owner.IsKinematic() ? 0 : std::max(owner.Mass(), 1e-6f);
    btVector3 inertia(0, 0, 0);
    if (mass > 0) {
        if (body.sim.colliders.empty()) {
            // The placeholder sphere is so small that the body would spin up at a touch. A unit
            // cube stands in for the inertia: mass 6 gives 1 about each axis.
            btBoxShape unit(btVector3(0.5f, 0.5f, 0.5f));
            unit.calculateLocalInertia(mass, inertia);
        } else {
            body.sim.shape->calculateLocalInertia(mass, inertia);
        }
    }
    rigid.setMassProps(mass, inertia);
    rigid.updateInertiaTensor();

    // Adding a body to the world gives it the world's gravity unless this flag is set, so zero
    // gravity alone would not survive Insert.
    rigid.setFlags(owner.UseGravity() ? rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                                      : rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid.setGravity(owner.UseGravity() ? ToBullet(PhysicsWorld::Gravity()) : btVector3(0, 0, 0));

    const BodyConstraints frozen = owner.Constraints();
    const auto free = [frozen](BodyConstraints flag) { return HasAny(frozen, flag) ? 0.0f : 1.0f; };
    rigid.setLinearFactor(btVector3(free(BodyConstraints::FreezePositionX), free(BodyConstraints::FreezePositionY),
                                    free(BodyConstraints::FreezePositionZ)));
    rigid.setAngularFactor(btVector3(free(BodyConstraints::FreezeRotationX), free(BodyConstraints::FreezeRotationY),
                                     free(BodyConstraints::FreezeRotationZ)));
    rigid.setSleepingThresholds(kLinearSleepSpeed, kAngularSleepSpeed);

    // Without parts this stays unlimited and becomes 0 below, which switches the sweep off. Parts
    // with smallest halves of 0.9 and 0.2 give a threshold of 0.2 and a ball radius of 0.1.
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
        // The plain setter refuses to leave DISABLE_DEACTIVATION, so a body that stops being
        // kinematic must be forced, or it could never sleep.
        rigid.forceActivationState(ACTIVE_TAG);
    }
}

}  // namespace

// Slots whose collider has become null are skipped rather than removed, because the positions in
// the list match the compound's children.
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

// The first build creates the rigid body from the object's pose and the owner's kept velocities;
// later builds swap the shape and settings and leave body.current as it was.
void BuildBody(Simulation& w, PhysicsBody& body, std::vector<Collider*> colliders) {
    Rigidbody& owner = *body.owner;
    SceneObject& object = owner.Object();
    object.Watch();
    SimObject& sim = body.sim;
    // Must come before the shapes are freed, or the world would still hold an object that points
    // at them.
    w.Take(sim);
    w.DeleteShapes(sim);
    for (Collider* old : sim.colliders) {
        // A collider that another object has already claimed keeps its new link. If it moved from
        // body A to B and B was built first, rebuilding A must not clear it.
        if (old && PhysicsAccess::Sim(*old) == &sim) PhysicsAccess::Sim(*old) = nullptr;
    }
    // From here on, one index serves colliders, parts, partPlaces, partVersions and the compound's
    // children.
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
    // Average of the box centres by volume, unless the owner chose a point: volume 1 at x = 0 and
    // volume 3 at x = 4 give 12 / 4 = 3. The children wait for a second loop because they are
    // placed relative to it.
    body.centerOfMass = PhysicsAccess::ChosenCenterOfMass(owner).value_or(volume > 0 ? weighted / volume : Vec3{});
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        BodyPose inBody = Compose(sim.partPlaces[i], boxes[i].offset);
        // Bullet turns a body about its shape's origin, so the centre of mass is moved there; with
        // the centre at 3, those boxes sit at -3 and 1.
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
    // A rigid body has a single friction and bounciness, so the first collider's values hold for
    // all its parts.
    if (!sim.colliders.empty()) {
        body.rigid->setFriction(sim.colliders.front()->Friction());
        body.rigid->setRestitution(sim.colliders.front()->Bounciness());
    }
    ApplyBodySettings(body);
    // The centre of mass may have shifted, so the rigid body is placed again even if its object
    // stood still.
    PhysicsWorld::PlaceBody(body, body.current, false);
    body.writtenVersion = object.PoseVersion();
    sim.dirty = false;
    w.Insert(sim);
}

// Here the shape is the box itself and sim.parts stays empty; listing the box there too would make
// DeleteShapes free it twice.
void BuildLoose(Simulation& w, SimObject& sim, Collider& collider, PhysicsBody* body) {
    w.Take(sim);
    w.DeleteShapes(sim);
    collider.Object().Watch();
    const BoxPart box = MakeBox(collider);
    sim.body = body;
    sim.colliders = {&collider};
    sim.trigger = collider.IsTrigger();
    // Insert passes sensors over, so they never enter Bullet's world; Sense tests them instead.
    sim.sensor = sim.trigger && collider.SensesBodiesOnly();
    sim.shape = box.shape;
    // Holds the box's place within the collider's object, unlike in BuildBody, where it is the
    // collider's place within the body.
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
    // Bullet skips a pair when both objects are inactive, so a rider that fell asleep would lose
    // its overlap with a sleeping body.
    if (body) sim.object->setActivationState(DISABLE_DEACTIVATION);
    sim.object->setWorldTransform(ToTransform(ColliderPose(collider, box.offset)));
    sim.poseVersion = collider.Object().PoseVersion();
    RefreshLayers(sim);
    sim.dirty = false;
    w.Insert(sim);
}

}  // namespace dravelin
