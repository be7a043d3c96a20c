#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace dravelin::test {

// What the probes saw, in order, as "tag step".
inline std::vector<std::string> journal;

inline void Note(const std::string& entry) {
    journal.push_back(entry);
}

// Writes each of its life steps to the journal; with `everyFrame`, its frame and physics steps too.
class Probe : public Component {
public:
    explicit Probe(std::string tag, bool everyFrame = false) : tag(std::move(tag)), everyFrame(everyFrame) {
        Note(this->tag + " construct");
    }

    std::string tag;
    bool everyFrame;
    int updates = 0;
    int physicsSteps = 0;
    std::vector<std::string> messages;

protected:
    void OnCreate() override { Note(tag + " create"); }
    void OnEnable() override { Note(tag + " enable"); }
    void OnStart() override { Note(tag + " start"); }
    void OnDisable() override { Note(tag + " disable"); }
    void OnDestroy() override { Note(tag + " destroy"); }
    void OnMessage(std::string_view name) override { messages.emplace_back(name); }

private:
    void OnUpdate() override {
        ++updates;
        if (everyFrame) Note(tag + " update");
    }
    void OnPhysicsStep() override {
        ++physicsSteps;
        if (everyFrame) Note(tag + " physics");
    }
    void OnLateUpdate() override {
        if (everyFrame) Note(tag + " late");
    }
};

// Another type, for lookups by type.
class Marker : public Component {};
class SpecialMarker : public Marker {};

// Returns the journal so far and starts a new one.
inline std::vector<std::string> TakeJournal() {
    return std::exchange(journal, {});
}

}  // namespace dravelin::test
