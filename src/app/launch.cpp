#include "app/launch.h"

#include "app/online_start.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "content/content.h"
#include "content/sound/register_sounds.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/host/data_folder.h"
#include "engine/host/window.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_renderer.h"
#include "engine/ui/ui_screen.h"
#include "game/ads/ad_hooks.h"
#include "game/common/start_up_hooks.h"
#include "game/front/menu_muzik.h"
#include "game/fuel/fuel_hooks.h"
#include "game/garage/customisation_hooks.h"
#include "game/graphics/quality_settings_applier.h"
#include "game/leaderboard/board_hooks.h"
#include "game/online_race/realtime_service.h"
#include "net/realtime/scene/realtime.h"

namespace dravelin {
namespace {

constexpr const char* kNoDisplay = "No display was found, so the game cannot open its window.";
constexpr const char* kLogFile = "dravelin.log";
constexpr const char* kSettingsFile = "settings.toml";
// Frames after a scene has loaded before the memory freed by its making goes back to the system: by then the loader's
// scratch is gone and the driver holds what its frames keep.
constexpr int kFramesBeforeHeapReturn = 30;
// A frame that took longer than this (a stall, a debugger) counts as this long, so the game does not leap.
constexpr double kLongestFrameSeconds = 0.25;
constexpr const char* kLoopback = "127.0.0.1";

Settings settings;

// Counts the frames down to the next return of freed memory; 0 when none is due.
struct HeapReturn : Tracked {
    int framesLeft = 0;

    void Watch() {
        Scenes::Loaded.Subscribe(this, [this](Scene&, LoadMode) { framesLeft = kFramesBeforeHeapReturn; });
    }

    void AfterFrame() {
        if (framesLeft > 0 && --framesLeft == 0) ReturnFreedHeap();
    }
};

HeapReturn heapReturn;

// The relay beside the server that the settings name, on the port after the server's (where the standalone server puts
// it) unless they name another. Without a server in the settings the built-in one has handed over its own relay.
void InstallRealtime() {
    if (!settings.server.host.empty() || settings.realtime.port != 0) {
        realtime::ClientSettings relay;
        relay.host = settings.realtime.host.empty() ? settings.server.host : settings.realtime.host;
        if (relay.host.empty()) relay.host = kLoopback;
        relay.port = settings.realtime.port != 0 ? settings.realtime.port : settings.server.port + 1;
        relay.sharedKey = settings.server.tokenKey;
        Realtime::Configure(relay);
    } else if (settings.server.host.empty() && BuiltInRelayPort() != 0) {
        realtime::ClientSettings relay;
        relay.host = "127.0.0.1";
        relay.port = BuiltInRelayPort();
        relay.sharedKey = BuiltInKey();
        Realtime::Configure(relay);
    }
    RealtimeService::Install();
}

}  // namespace

void OpenGame(const LaunchOptions& options) {
    KeepHeapMapped();
    DataFolder::Open(options.dataDir.empty() ? DataFolder::DefaultPath() : options.dataDir);
    Log::OpenFile(DataFolder::File(kLogFile));
    Log::Info("Dravelin {} starts", Application::Version());
    // A first launch makes the stores, which waits on the disk; the window opens meanwhile. Nothing touches the
    // stores before the wait below.
    std::future<void> stores = std::async(std::launch::async, OpenPreferenceStores);
    // The data folder's own file may be missing; one named on the command line is meant to be there.
    std::error_code ignored;
    if (!options.settingsPath.empty() && !std::filesystem::exists(options.settingsPath, ignored)) {
        throw std::runtime_error(fmt::format("The settings file {} does not exist.", options.settingsPath));
    }
    settings = LoadSettings(options.settingsPath.empty() ? DataFolder::File(kSettingsFile) : options.settingsPath);
    StartOnline(settings);

    Window& window = Window::Open({.width = options.width, .height = options.height, .offscreen = options.offscreen});
    // With no display the system may fall back to drawing off the screen: a game that nobody could see.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const bool offscreenAsked = options.offscreen || (driver && std::string_view(driver) == "offscreen");
    if (window.IsOffscreen() && !offscreenAsked) {
        Window::Close();
        throw std::runtime_error(kNoDisplay);
    }
    const PixelSize size = window.Size();
    UiScreen::SetSize({static_cast<float>(size.width), static_cast<float>(size.height)});
    Renderer::Initialize();
    UiRenderer::Prepare();
    stores.get();
    RegisterContent();
    // The music takes a while to make; it is ready long before the menu wants it.
    PrepareMusic();
    heapReturn.Watch();
    InstallStartUpHooks();
    FuelHooks::Install();
    AdHooks::Install();
    BoardHooks::Install();
    ZD_QualitySettingsApplier::InstallHooks();
    MenuMuzik::Install();
    CustomisationHooks::Install();
    InstallRealtime();
}

void StartGame() {
    Application::Start();
}

void RunFrame(double seconds) {
    // Without a window (in tests) the frame goes on all the same.
    if (Window* window = Window::Current()) {
        window->PumpEvents();
        const PixelSize size = window->Size();
        UiScreen::SetSize({static_cast<float>(size.width), static_cast<float>(size.height)});
    }
    FrameLoop::RunFrame(seconds);
    heapReturn.AfterFrame();
}

void RunUntilQuit() {
    using Seconds = std::chrono::duration<double>;
    double last = Clock::MonotonicSeconds();
    while (!Application::QuitRequested()) {
        const double now = Clock::MonotonicSeconds();
        RunFrame(std::min(now - last, kLongestFrameSeconds));
        last = now;
        Window::Current()->Present();

        const int target = Application::TargetFrameRate();
        if (target > 0) {
            const double spare = 1.0 / target - (Clock::MonotonicSeconds() - now);
            if (spare > 0) std::this_thread::sleep_for(Seconds(spare));
        }
    }
}

void Land() {
    Application::Shutdown();
    Renderer::Shutdown();
    Window::Close();
    Log::Info("Dravelin stops");
}

}  // namespace dravelin
