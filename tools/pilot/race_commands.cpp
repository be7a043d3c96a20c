#include <fmt/core.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "commands.h"
#include "engine/host/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/ui_system.h"
#include "failure.h"
#include "game/common/pilot_hooks.h"

namespace dravelin::pilot {
namespace {

constexpr double kPercentile99 = 0.99;
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

double Seconds(const Args& args, std::string_view what) {
    const double seconds = args.Number(0, what);
    if (seconds < 0) throw Failure(fmt::format("{} cannot be negative", what));
    return seconds;
}

void Drive() {
    if (PilotHooks::drive) PilotHooks::drive();
}

double WallMilliseconds() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// The processor time of the game's thread alone, which neither the machine's other work nor the waits count in.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The value below which that share of the samples lies, of samples that are not empty.
double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    const auto index = static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[std::min(index, samples.size() - 1)];
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerMegabyte;
}

// The processor time of every thread of the game so far, which the machine's other work changes little.
double ProcessorMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1000 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

Json Rounded(double value) {
    return std::round(value * 100) / 100;
}

// Times each frame of `measure`, and the part of it that drawing took.
class FrameTimer : public Tracked {
public:
    FrameTimer() {
        // Subscribed after the renderer and the widgets, so the stamps fall after their work at each point.
        FrameLoop::At(Phase::Present).Subscribe(this, [this] {
            drawBegan_ = WallMilliseconds();
            drawBeganThread_ = ThreadMilliseconds();
        });
        FrameLoop::At(Phase::Draw).Subscribe(this, [this] {
            drawEnded_ = WallMilliseconds();
            drawEndedThread_ = ThreadMilliseconds();
        });
    }
    ~FrameTimer() override {
        FrameLoop::At(Phase::Present).Unsubscribe(this);
        FrameLoop::At(Phase::Draw).Unsubscribe(this);
    }

    void Run(ScriptedGame& game) {
        drawBegan_ = drawEnded_ = drawBeganThread_ = drawEndedThread_ = 0;
        Drive();
        const double threadBegan = ThreadMilliseconds();
        game.RunFrame(true);
        // Showing the picture waits for the drawing to be done, so it counts as drawing.
        const double presentBegan = WallMilliseconds();
        const double presentBeganThread = ThreadMilliseconds();
        Window::Current()->Present();
        const double presenting = WallMilliseconds() - presentBegan;
        const double presentingThread = ThreadMilliseconds() - presentBeganThread;
        // From after the wait that keeps a real-time run at its pace.
        const double frame = WallMilliseconds() - game.FrameBeganMilliseconds();
        frames.push_back(frame);
        logic.push_back(frame - std::max(0.0, drawEnded_ - drawBegan_) - presenting);
        const double frameThread = ThreadMilliseconds() - threadBegan;
        logicThread.push_back(frameThread - std::max(0.0, drawEndedThread_ - drawBeganThread_) - presentingThread);
        drawCalls.push_back(Renderer::Stats().drawCalls + UiSystem::DrawCalls());
    }

    // The logic is the frame but for the drawing and the showing: by the clock on the wall, and in processor time.
    std::vector<double> frames, logic, logicThread, drawCalls;

private:
    double drawBegan_ = 0, drawEnded_ = 0, drawBeganThread_ = 0, drawEndedThread_ = 0;
};

}  // namespace

void AddRaceCommands() {
    Commands::Add("drive", "drive SECONDS", [](ScriptedGame& game, const Args& args) {
        const double seconds = Seconds(args, "the time to drive");
        if (!PilotHooks::drive) throw Failure("no race is running");
        game.RunFor(seconds, &Drive);
    });
    Commands::Add("print race", "print race", [](ScriptedGame&, const Args&) {
        if (!PilotHooks::race) throw Failure("no race is running");
        ScriptedGame::Answer(PilotHooks::race());
    });
    Commands::Add("print online", "print online", [](ScriptedGame&, const Args&) {
        if (!PilotHooks::online || !PilotHooks::race) throw Failure("no race is running");
        ScriptedGame::Answer(PilotHooks::online());
    });
    Commands::Add("measure", "measure SECONDS", [](ScriptedGame& game, const Args& args) {
        const double seconds = Seconds(args, "the time to measure");
        FrameTimer timer;
        const double processorBegan = ProcessorMilliseconds();
        if (game.RealTime()) {
            const double end = WallMilliseconds() + seconds * 1000;
            while (WallMilliseconds() < end) timer.Run(game);
        } else {
            const long count = std::max(1L, std::lround(seconds / ScriptedGame::kFrameSeconds));
            for (long i = 0; i < count; ++i) timer.Run(game);
        }
        if (timer.frames.empty()) throw Failure("no frame ran");
        ScriptedGame::Answer(Json::Object{
            {"frame_ms_median", Rounded(Percentile(timer.frames, 0.5))},
            {"frame_ms_p99", Rounded(Percentile(timer.frames, kPercentile99))},
            {"logic_ms_median", Rounded(Percentile(timer.logic, 0.5))},
            {"logic_ms_p99", Rounded(Percentile(timer.logic, kPercentile99))},
            {"logic_cpu_ms_median", Rounded(Percentile(timer.logicThread, 0.5))},
            {"logic_cpu_ms_p99", Rounded(Percentile(timer.logicThread, kPercentile99))},
            {"draw_calls", static_cast<std::int64_t>(Percentile(timer.drawCalls, 0.5))},
            {"rss_mb", Rounded(ResidentMegabytes())},
            {"cpu_ms_per_frame",
             Rounded((ProcessorMilliseconds() - processorBegan) / static_cast<double>(timer.frames.size()))},
        });
    });
}

}  // namespace dravelin::pilot
