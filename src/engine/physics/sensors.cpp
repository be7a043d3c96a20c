#include "engine/physics/sensors.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/poses.h"
#include "engine/physics/simulation.h"
#include "engine/scene/scene_object.h"

namespace dravelin {
namespace {

// Below this, two edges count as parallel and their cross product as no axis.
constexpr float kParallel = 1e-6f;

struct Box {
    btVector3 centre;
    btMatrix3x3 axes;  // Columns.
    btVector3 half;
};

Box BoxOf(const btTransform& transform, const btBoxShape& shape) {
    return {transform.getOrigin(), transform.getBasis(), shape.getHalfExtentsWithMargin()};
}

// Whether the boxes overlap or touch, by the fifteen axes that could part them.
bool Overlap(const Box& a, const Box& b) {
    const btVector3 offset = b.centre - a.centre;
    if (offset.length() > a.half.length() + b.half.length()) return false;
    // B's axes in A's frame, and the offset along A's axes.
    const btMatrix3x3 r = a.axes.transposeTimes(b.axes);
    btMatrix3x3 absR = r.absolute();
    for (int i = 0; i < 3; ++i) absR[i] += btVector3(kParallel, kParallel, kParallel);
    const btVector3 t = offset * a.axes;
    for (int i = 0; i < 3; ++i) {
        const float reachB = b.half[0] * absR[i][0] + b.half[1] * absR[i][1] + b.half[2] * absR[i][2];
        if (std::abs(t[i]) > a.half[i] + reachB) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float reachA = a.half[0] * absR[0][j] + a.half[1] * absR[1][j] + a.half[2] * absR[2][j];
        const float along = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::abs(along) > reachA + b.half[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float reachA = a.half[i1] * absR[i2][j] + a.half[i2] * absR[i1][j];
            const float reachB = b.half[j1] * absR[i][j2] + b.half[j2] * absR[i][j1];
            const float along = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::abs(along) > reachA + reachB) return false;
        }
    }
    return true;
}

// A ball around a body's solid parts, to pass over those far from a sensor.
struct Reach {
    const PhysicsBody* body;
    btVector3 centre;
    float radius;
};

std::vector<Reach> ReachesOf(const Simulation& w) {
    std::vector<Reach> reaches;
    reaches.reserve(w.bodies.size());
    for (const auto& owned : w.bodies) {
        const SimObject& solid = owned->sim;
        if (!solid.inWorld || !solid.shape || !solid.shape->isCompound()) continue;  // No solid parts.
        Reach reach{owned.get(), {}, 0};
        solid.shape->getBoundingSphere(reach.centre, reach.radius);
        reach.centre = solid.object->getWorldTransform() * reach.centre;
        reaches.push_back(reach);
    }
    return reaches;
}

// The world axis along which the bodies lie farthest apart, so that a sensor's stretch of it holds few of them.
int SpreadAxis(const std::vector<Reach>& reaches) {
    btVector3 low(kUnlimited, kUnlimited, kUnlimited), high = -low;
    for (const Reach& reach : reaches) {
        low.setMin(reach.centre);
        high.setMax(reach.centre);
    }
    return (high - low).maxAxis();
}

// Where a sensor is now: one on a body rides on the pose that the body has for the step.
Box SensorBox(const SimObject& sensor) {
    const auto& shape = *static_cast<const btBoxShape*>(sensor.shape);
    if (!sensor.body) return BoxOf(sensor.object->getWorldTransform(), shape);
    const SceneObject& object = sensor.colliders.front()->Object();
    const BodyPose place = RelativePose(object, sensor.body->owner->Object());
    return BoxOf(ToTransform(Compose(Compose(sensor.body->current, place), sensor.partPlaces.front())), shape);
}

// The sensor against the body's parts, as the pair filter and the parts' layers of the library's world would let
// them meet. One sensor has one collider, so what it meets is what its collider's layer meets.
void SenseBody(const SimObject& sensor, const Box& box, const Reach& reach, std::vector<Sensed>& found) {
    const SimObject& solid = reach.body->sim;
    if (reach.body == sensor.body || (sensor.meets & solid.layers) == 0) return;
    const btVector3 offset = (reach.centre - box.centre) * box.axes;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(offset[axis]) > box.half[axis] + reach.radius) return;
    }
    const auto& compound = *static_cast<const btCompoundShape*>(solid.shape);
    const btTransform& place = solid.object->getWorldTransform();
    for (int part = 0; part < compound.getNumChildShapes(); ++part) {
        Collider* other = solid.colliders[static_cast<std::size_t>(part)];
        if (!other || (sensor.meets & MaskOf(other->Object().Layer())) == 0) continue;
        const auto& shape = *static_cast<const btBoxShape*>(compound.getChildShape(part));
        if (Overlap(box, BoxOf(place * compound.getChildTransform(part), shape))) {
            found.push_back({sensor.colliders.front(), other});
        }
    }
}

}  // namespace

std::vector<Sensed> Sense(const Simulation& w) {
    std::vector<Sensed> found;
    std::vector<Reach> reaches;
    int axis = 0;
    float widest = 0;
    for (const auto& sim : w.loose) {
        if (!sim->sensor || !sim->colliders.front()) continue;
        if (reaches.empty()) {
            reaches = ReachesOf(w);
            axis = SpreadAxis(reaches);
            std::sort(reaches.begin(), reaches.end(),
                      [axis](const Reach& a, const Reach& b) { return a.centre[axis] < b.centre[axis]; });
            for (const Reach& reach : reaches) widest = std::max(widest, reach.radius);
        }
        const Box box = SensorBox(*sim);
        const btVector3 along = box.axes.getRow(axis);
        const float extent = std::abs(along.x()) * box.half.x() + std::abs(along.y()) * box.half.y() +
                             std::abs(along.z()) * box.half.z() + widest;
        const float from = box.centre[axis] - extent, to = box.centre[axis] + extent;
        auto reach = std::lower_bound(reaches.begin(), reaches.end(), from,
                                      [axis](const Reach& each, float at) { return each.centre[axis] < at; });
        for (; reach != reaches.end() && reach->centre[axis] <= to; ++reach) SenseBody(*sim, box, *reach, found);
    }
    return found;
}

}  // namespace dravelin
