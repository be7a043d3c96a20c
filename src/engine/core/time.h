#pragma once

namespace dravelin {

// Time as the frame loop counts it, in seconds. It is the same all through one frame.
class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;

    // Game time follows the time scale. Inside a physics step these two give the step's time and length.
    static double Now();
    static float Delta();

    static double RealNow();
    static float RealDelta();

    static float Scale();
    static void SetScale(float scale);

    // Game time since the last scene load that was not additive.
    static float SinceSceneLoad();
    static long FrameCount();

    // How far this frame lies past the last physics step, as a fraction of a step.
    static float StepFraction();
    // Whether a physics step is still to run in this frame.
    static bool PhysicsStepDue();

private:
    friend class FrameLoop;
    friend class Scenes;

    static void BeginFrame(double realSeconds);
    static bool BeginPhysicsStep();  // False when none is due.
    static void EndPhysicsStep();
    static void MarkSceneLoad();
};

}  // namespace dravelin
