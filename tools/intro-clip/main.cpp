// Makes the game's intro clip from pictures and sound made here.
//
//   dravelin-intro-clip --font TITLE_FONT.ttf --output intro.ogv
#include <CLI/CLI.hpp>

#include <algorithm>
#include <future>
#include <iostream>
#include <thread>

#include "clip_encoder.h"
#include "intro_frames.h"
#include "intro_sound.h"

int main(int argc, char** argv) {
    using namespace dravelin;
    CLI::App app{"Makes the intro clip"};
    std::string font, output;
    app.add_option("--font", font, "the title's font")->required();
    app.add_option("--output,-o", output, "the clip to write")->required();
    // On a missing option or a request for help, this macro prints the message and returns from
    // main.
    CLI11_PARSE(app, argc, argv);

    try {
        const intro::IntroFrames frames(font);
        ClipEncoder encoder({.width = intro::kWidth,
                             .height = intro::kHeight,
                             .framesPerSecond = intro::kFramesPerSecond,
                             .channels = intro::kChannels,
                             .sampleRate = intro::kSampleRate,
                             .pictureQuality = 40});
        // 2 seconds at 30 a second are 60 pictures, the last drawn for 59 / 30 = 1.967 seconds.
        const int count = static_cast<int>(intro::kLengthSeconds * intro::kFramesPerSecond);
        // Pictures are drawn a few at a time beside each other, and encoded in order.
        const int batch = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
        for (int first = 0; first < count; first += batch) {
            std::vector<std::future<std::vector<std::uint8_t>>> drawn;
            for (int i = first; i < std::min(count, first + batch); ++i) {
                // i is captured by value because the loop moves on while the task runs; frames is
                // shared by reference and outlives the tasks.
                drawn.push_back(std::async(std::launch::async, [&frames, i] {
                    return frames.At(static_cast<double>(i) / intro::kFramesPerSecond);
                }));
            }
            // get waits for each picture in turn, which keeps the order whichever finishes first.
            // An exception from a task is thrown again here and reaches the handler below.
            for (auto& frame : drawn) encoder.AddFrame(frame.get());
        }
        encoder.AddSamples(intro::IntroSound(intro::kLengthSeconds));
        encoder.FinishInto(output);
    } catch (const std::exception& error) {
        std::cerr << "dravelin-intro-clip: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
