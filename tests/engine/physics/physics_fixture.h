/*
 * Gives the physics tests a listener that records and two helpers that build boxes. What a
 * Recorder hears lands in public fields, which a test reads once the simulation has run. MakeCrate
 * is MakeBlock plus a Rigidbody, so a box stays static until a body is added.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "support/harness.h"

namespace dravelin::test {

// Counts what its object hears.
class Recorder : public Component, public ContactListener, public TriggerListener {
public:
    // The contact is copied, so a test can read it long after the report.
    void OnContactEnter(const Contact& contact) override { enters.push_back(contact); }
    void OnContactStay(const Contact&) override { ++stays; }
    void OnContactExit(const Contact&) override { ++exits; }
    // Names are kept, not references, so an entry can still be read once the other object is
    // destroyed.
    void OnTriggerEnter(Collider& other) override { triggerEnters.push_back(other.Object().Name()); }
    void OnTriggerStay(Collider&) override { ++triggerStays; }
    void OnTriggerExit(Collider& other) override { triggerExits.push_back(other.Object().Name()); }

    std::vector<Contact> enters;
    int stays = 0;
    int exits = 0;
    std::vector<std::string> triggerEnters;
    int triggerStays = 0;
    std::vector<std::string> triggerExits;
};

// A static box.
inline SceneObject& MakeBlock(const std::string& name, Vec3 position, Vec3 size, int layer = kDefaultLayer) {
    SceneObject& object = SceneObject::Create(name);
    object.SetLayer(layer);
    object.SetPosition(position);
    object.Add<BoxCollider>().SetSize(size);
    return object;
}

// A dynamic box of 1 kg.
inline Rigidbody& MakeCrate(const std::string& name, Vec3 position, Vec3 size = kUnitScale) {
    SceneObject& object = MakeBlock(name, position, size);
    return object.Add<Rigidbody>();
}

}  // namespace dravelin::test
