#include "content/scenes/intro_scene.h"

#include "content/scenes/ad_manager_object.h"
#include "content/scenes/online_services.h"
#include "content/screens/intro/intro_screen.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/common/app_start_crash_detection.h"
#include "game/common/game_manager.h"
#include "game/common/set_active_scene.h"
#include "game/front/intro.h"
#include "game/front/push_notification.h"

namespace dravelin::scenes {
namespace {

constexpr const char* kClipFile = "intro_tavrin_1_4.ogv";
// The cover only hides the moment before the clip's first picture; the clip fades in by itself.
constexpr float kCoverSeconds = 0.1f;
// The clip's sting is mixed full; at half it stands as loud as a race, not twice as loud, before the quieter menu
// music.
constexpr float kClipVolume = 0.5f;

// The crash watch belongs to the launch, not to the intro: it outlives the intro, which is over long before the watch
// is, and a later intro of the same run (after a lost connection) is no new launch and makes none.
void MakeCrashWatch() {
    static bool made = false;
    if (made) return;
    made = true;
    SceneObject& watch = SceneObject::Create("Crash Watch");
    watch.SurviveSceneLoads();
    watch.Add<AppStartCrashDetection>().DestroyObjectAfterStart = true;
}

}  // namespace

void BuildIntroScene() {
    SceneObject& manager = SceneObject::Create("Game Manager");
    manager.Add<GameManager>();
    MakeCrashWatch();
    manager.Add<SetActiveScene>();
    manager.Add<PushNotification>();
    MakeAdManager();
    MakeOnlineServices();

    SceneObject& eye = SceneObject::Create("Main Camera");
    Camera& camera = eye.Add<Camera>();
    camera.clear = ClearMode::Color;
    camera.background = kBlack;
    eye.Add<AudioListener>();

    SceneObject& player = SceneObject::Create("Intro Video");
    AudioSource& sound = player.Add<AudioSource>();
    sound.volume = kClipVolume;
    VideoPlayer& video = player.Add<VideoPlayer>();
    video.SetClip(kClipFile);
    video.audioOutput = &sound;

    SceneObject& canvas = SceneObject::Create("Intro Canvas");
    canvas.Add<Canvas>();
    Intro& intro = canvas.Add<Intro>();
    intro.videoPlayer = &video;
    intro.imageCloseTime = kCoverSeconds;
    screens::MakeIntroScreen(canvas, intro);
}

}  // namespace dravelin::scenes
