#pragma once

#include <vector>

namespace dravelin {

// Where the mix is heard. The system's default output opens when the first sound plays; when there is none, or it
// fails, the game goes on in silence and playback keeps its time all the same.
class AudioDevice {
public:
    // Renders only when asked, at that rate in stereo: lets a test hear what the game plays. False when the sound
    // library cannot make one; there is then no output at all.
    static bool OpenLoopback(int sampleRate);
    // The next frames of a loopback output, left and right interleaved; silence for any other output.
    static std::vector<float> Render(int frames);

    // No output from now on, not even the default one.
    static void OpenNone();
    // Output is being made (by a device or by a loopback).
    static bool IsOpen();
};

}  // namespace dravelin
