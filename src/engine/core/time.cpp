#include "engine/core/time.h"

#include <algorithm>

namespace dravelin {
namespace {

// A long stall (a breakpoint, a dragged window) must not become one giant step of the simulation.
constexpr double kMaxGameDeltaSeconds = 1.0 / 3;

struct Clocks {
    double now = 0;
    float delta = 0;
    double realNow = 0;
    float realDelta = 0;
    float scale = 1;
    double sceneLoadTime = 0;
    long frameCount = 0;
    double physicsTime = 0;  // Where the simulation has got to.
    double pendingPhysics = 0;
    bool inStep = false;
};

Clocks clocks;

}  // namespace

double Time::Now() {
    return clocks.inStep ? clocks.physicsTime : clocks.now;
}

float Time::Delta() {
    return clocks.inStep ? kPhysicsStep : clocks.delta;
}

double Time::RealNow() {
    return clocks.realNow;
}

float Time::RealDelta() {
    return clocks.realDelta;
}

float Time::Scale() {
    return clocks.scale;
}

void Time::SetScale(float scale) {
    clocks.scale = std::max(scale, 0.0f);
}

float Time::SinceSceneLoad() {
    return static_cast<float>(clocks.now - clocks.sceneLoadTime);
}

long Time::FrameCount() {
    return clocks.frameCount;
}

float Time::StepFraction() {
    return static_cast<float>(std::clamp(clocks.pendingPhysics / kPhysicsStep, 0.0, 1.0));
}

void Time::BeginFrame(double realSeconds) {
    realSeconds = std::max(realSeconds, 0.0);
    clocks.realDelta = static_cast<float>(realSeconds);
    clocks.realNow += realSeconds;
    const double gameSeconds = std::min(realSeconds, kMaxGameDeltaSeconds) * clocks.scale;
    clocks.delta = static_cast<float>(gameSeconds);
    clocks.now += gameSeconds;
    clocks.pendingPhysics += gameSeconds;
    ++clocks.frameCount;
}

bool Time::PhysicsStepDue() {
    // A hair of tolerance, so that sixty frames of 1/60 s give exactly fifty steps despite rounding.
    constexpr double kTolerance = 1e-9;
    return clocks.pendingPhysics + kTolerance >= kPhysicsStep;
}

bool Time::BeginPhysicsStep() {
    if (!PhysicsStepDue()) return false;
    clocks.pendingPhysics = std::max(clocks.pendingPhysics - kPhysicsStep, 0.0);
    clocks.physicsTime += kPhysicsStep;
    clocks.inStep = true;
    return true;
}

void Time::EndPhysicsStep() {
    clocks.inStep = false;
}

void Time::MarkSceneLoad() {
    clocks.sceneLoadTime = clocks.now;
}

}  // namespace dravelin
