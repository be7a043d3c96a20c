/*
 * Turns the contact points that Bullet holds after a step into enter, stay and exit calls on
 * listener components. ReportContacts gathers touches and overlaps into maps keyed by collider
 * pair, puts them in place of the maps of the step before, and compares old with new to choose
 * each pair's stage. The gathering ends before the first listener runs, because a listener may
 * destroy objects or call ForgetContacts. A pair is stored once, as a sees it, and turned round
 * when b's side is told.
 */
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "engine/core/guard.h"
#include "engine/core/small_list.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sensors.h"
#include "engine/scene/scene_object.h"

namespace dravelin {
namespace {

// Bullet keeps points a little before the surfaces touch; those further apart than this are no touch yet.
constexpr float kTouchDistance = 0.002f;  // m

// The two colliders, the one registered first as `a`.
struct PairKey {
    std::uint64_t a, b;
    // Compares a, then b, so the map and the reports follow registration: 1-5 comes before 2-3.
    auto operator<=>(const PairKey&) const = default;
};

// Holds Refs because an entry is kept until the next step, and its colliders may be gone when the
// exit is told.
struct Touch {
    Ref<Collider> a, b;
    Vec3 impulseOnA;
    Vec3 velocityOfA, velocityOfB;
    std::vector<ContactPoint> pointsOfA;  // Normals towards a.
};

using Touches = std::map<PairKey, Touch>;

// Shared, so that a listener that forgets them does not pull them from under the reports of the step.
std::shared_ptr<const Touches> lastTouches;
std::shared_ptr<const Touches> lastOverlaps;

// The solver has already changed the velocities when contacts are collected, so the saved ones
// tell how the two met. An object without a body counts as at rest.
Vec3 VelocityBeforeStep(const btCollisionObject* object) {
    const auto* sim = static_cast<const SimObject*>(object->getUserPointer());
    return sim && sim->body ? sim->body->velocityBeforeStep : Vec3{};
}

// The touches of this step, by pair of colliders.
void Collect(btCollisionWorld& world, Touches& touches, Touches& overlaps) {
    btDispatcher& dispatcher = *world.getDispatcher();
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        const btCollisionObject* objectA = manifold.getBody0();
        const btCollisionObject* objectB = manifold.getBody1();
        const bool sensing = !objectA->hasContactResponse() || !objectB->hasContactResponse();
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            // Two solids 0.001 m apart touch; at 0.003 m they do so only if the solver pushed
            // them. With a trigger nothing pushes, so the surfaces must really meet.
            const bool touching = sensing ? point.getDistance() <= 0
                                          : point.getDistance() <= kTouchDistance || point.getAppliedImpulse() > 0;
            if (!touching) continue;
            Collider* colliderA = ColliderOf(objectA, point.m_index0);
            Collider* colliderB = ColliderOf(objectB, point.m_index1);
            // The slot of a removed collider is null until its object's shape is made again.
            if (!colliderA || !colliderB) continue;
            Vec3 normal = FromBullet(point.m_normalWorldOnB);
            Vec3 impulse = normal * point.getAppliedImpulse();
            Vec3 velocityA = VelocityBeforeStep(objectA), velocityB = VelocityBeforeStep(objectB);
            // Bullet's order of the two objects says nothing about registration. After the swap
            // the normal and impulse must turn too, since they pointed towards the old a.
            if (colliderB->Serial() < colliderA->Serial()) {
                std::swap(colliderA, colliderB);
                std::swap(velocityA, velocityB);
                normal = -normal;
                impulse = -impulse;
            }
            auto& map = sensing ? overlaps : touches;
            // One pair may have several points, so they add up in one entry. The velocities belong
            // to the whole object, and the first point settles them.
            auto [entry, fresh] = map.try_emplace(PairKey{colliderA->Serial(), colliderB->Serial()});
            Touch& touch = entry->second;
            if (fresh) {
                touch.a = colliderA;
                touch.b = colliderB;
                touch.velocityOfA = velocityA;
                touch.velocityOfB = velocityB;
            }
            touch.impulseOnA += impulse;
            const Vec3 middle = (FromBullet(point.getPositionWorldOnA()) + FromBullet(point.getPositionWorldOnB())) / 2;
            touch.pointsOfA.push_back({middle, normal, point.getDistance()});
        }
    }
}

// The sensors' overlaps, as those of the other triggers.
void AddSensed(const std::vector<Sensed>& sensed, Touches& overlaps) {
    for (const Sensed& pair : sensed) {
        const bool sensorFirst = pair.sensor->Serial() < pair.other->Serial();
        Collider* a = sensorFirst ? pair.sensor : pair.other;
        Collider* b = sensorFirst ? pair.other : pair.sensor;
        auto [entry, fresh] = overlaps.try_emplace(PairKey{a->Serial(), b->Serial()});
        // A pair that is already there stays as it is, so it is told once. Sensed pairs carry no
        // points or velocities, which TriggerListener does not pass on anyway.
        if (!fresh) continue;
        entry->second.a = a;
        entry->second.b = b;
    }
}

// A body's parts seldom lie deep below it, and an object seldom has more than one listener.
constexpr std::size_t kUsualHearers = 4;
constexpr std::size_t kUsualListeners = 2;

// The collider's object, and those above it up to its body's object.
SmallList<Ref<SceneObject>, kUsualHearers> Hearers(const Collider& collider) {
    SmallList<Ref<SceneObject>, kUsualHearers> chain;
    const Ref<Rigidbody> body = collider.AttachedRigidbody();
    for (SceneObject* object = &collider.Object(); object; object = object->Parent()) {
        chain.push_back(object);
        // Without a body only the collider's own object hears. With the body on a car and the
        // collider on a wheel below an axle, the chain is wheel, axle, car.
        if (!body || object == &body->Object()) break;
    }
    return chain;
}

template <class Listener>
bool IsListener(const Component& component) {
    // The listener types do not derive from Component, so this casts across to another base of the
    // component's real type.
    const auto listens = [](const Component* tested) { return dynamic_cast<const Listener*>(tested) != nullptr; };
    return SceneObject::IsOf(component, typeid(Listener), listens);
}

template <class Listener, class Call>
void Tell(const Collider& collider, const Call& call) {
    // The chain is settled before any call, since a listener may move or destroy the objects on
    // it.
    const auto hearers = Hearers(collider);
    for (std::size_t i = 0; i < hearers.size(); ++i) {
        const Ref<SceneObject>& object = hearers[i];
        if (!object) continue;
        // Most objects that meet something have no one to tell; what the calls add to an object is not told.
        SmallList<Ref<Component>, kUsualListeners> listeners;
        for (const auto& component : object->Components()) {
            if (IsListener<Listener>(*component)) listeners.push_back(component.get());
        }
        for (std::size_t j = 0; j < listeners.size(); ++j) {
            Component* component = listeners[j];
            // An earlier listener may have destroyed or stopped this one.
            if (!component || !component->IsRunning()) continue;
            auto* listener = dynamic_cast<Listener*>(component);
            Guarded("a contact listener", [&] { call(*listener); });
        }
    }
}

enum class Stage { Enter, Stay, Exit };

Contact SideOf(const Touch& touch, bool ofA) {
    Contact contact;
    contact.thisCollider = ofA ? touch.a : touch.b;
    contact.collider = ofA ? touch.b : touch.a;
    // Looked up at the time of telling, so an exit names the body that the collider has now.
    if (contact.collider) contact.rigidbody = contact.collider->AttachedRigidbody();
    contact.impulse = ofA ? touch.impulseOnA : -touch.impulseOnA;
    contact.relativeVelocity = ofA ? touch.velocityOfA - touch.velocityOfB : touch.velocityOfB - touch.velocityOfA;
    contact.points = touch.pointsOfA;
    // The stored normals point towards a; b's side needs them the other way.
    if (!ofA) {
        for (ContactPoint& point : contact.points) point.normal = -point.normal;
    }
    return contact;
}

void TellContact(const Touch& touch, Stage stage) {
    for (const bool ofA : {true, false}) {
        const Contact contact = SideOf(touch, ofA);
        // If either collider is gone the remaining sides are skipped, so no telling starts with an
        // empty collider.
        if (!contact.thisCollider || !contact.collider) return;
        Tell<ContactListener>(*contact.thisCollider, [&](ContactListener& listener) {
            switch (stage) {
                case Stage::Enter:
                    listener.OnContactEnter(contact);
                    break;
                case Stage::Stay:
                    listener.OnContactStay(contact);
                    break;
                case Stage::Exit:
                    listener.OnContactExit(contact);
                    break;
            }
        });
    }
}

void TellOverlap(const Touch& touch, Stage stage) {
    for (const bool ofA : {true, false}) {
        const Ref<Collider> self = ofA ? touch.a : touch.b;
        const Ref<Collider> other = ofA ? touch.b : touch.a;
        if (!self || !other) return;
        Tell<TriggerListener>(*self, [&](TriggerListener& listener) {
            // Tested before each call, because a listener told just before may have destroyed the
            // other collider.
            if (!other) return;
            switch (stage) {
                case Stage::Enter:
                    listener.OnTriggerEnter(*other);
                    break;
                case Stage::Stay:
                    listener.OnTriggerStay(*other);
                    break;
                case Stage::Exit:
                    listener.OnTriggerExit(*other);
                    break;
            }
        });
    }
}

// Chooses the stage by which maps hold the pair. With 1-2 and 1-3 before and 1-2 and 2-3 now, it
// tells stay for 1-2, enter for 2-3, then exit for 1-3. The reports point into both maps, so the
// caller must keep them alive until the end.
template <class TellOne>
void Compare(const Touches& before, const Touches& now, const TellOne& tell) {
    struct Report {
        const Touch* touch;
        Stage stage;
    };
    std::vector<Report> reports;
    for (const auto& [key, touch] : now) reports.push_back({&touch, before.contains(key) ? Stage::Stay : Stage::Enter});
    for (const auto& [key, touch] : before) {
        // An exit has only the old entry, so its points and impulse are those of the last step in
        // which the two touched.
        if (!now.contains(key)) reports.push_back({&touch, Stage::Exit});
    }
    for (const Report& report : reports) tell(*report.touch, report.stage);
}

}  // namespace

// The collider must still exist.
SceneObject& Contact::Other() const {
    return collider->Object();
}

void ReportContacts(btCollisionWorld& world, const std::vector<Sensed>& sensed) {
    Touches touches, overlaps;
    Collect(world, touches, overlaps);
    AddSensed(sensed, overlaps);
    // Listeners may change the world; what they are told was settled before the first of them runs.
    static const Touches kNone;
    const auto touchesNow = std::make_shared<const Touches>(std::move(touches));
    const auto overlapsNow = std::make_shared<const Touches>(std::move(overlaps));
    // The new maps are stored before anyone is told. Stored afterwards, they would undo a
    // ForgetContacts made by a listener.
    const auto touchesBefore = std::exchange(lastTouches, touchesNow);
    const auto overlapsBefore = std::exchange(lastOverlaps, overlapsNow);
    Compare(touchesBefore ? *touchesBefore : kNone, *touchesNow, &TellContact);
    Compare(overlapsBefore ? *overlapsBefore : kNone, *overlapsNow, &TellOverlap);
}

// Tells no exits. Pairs that still touch at the next step are reported as entering again.
void ForgetContacts() {
    lastTouches.reset();
    lastOverlaps.reset();
}

}  // namespace dravelin
