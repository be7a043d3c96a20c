/*
 * Smooths real frame times and prints the result.
 */
#include "game/common/fps.h"

#include "engine/core/text.h"
#include "engine/core/time.h"

namespace dravelin {

void FPS::OnUpdate() {
    // From 0.020 s, a 0.010 s frame gives 0.019 s.
    deltaTime += (Time::RealDelta() - deltaTime) * kSmoothing;
    if (!fpsText || deltaTime <= 0) return;
    fpsText->text = FormatFixed(deltaTime * 1000, 1) + " ms (" + FormatFixed(1 / deltaTime, 0) + " fps)";
}

}  // namespace dravelin
