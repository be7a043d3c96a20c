/*
 * Keeps a mark in the plain preferences while a launch is unproven, and reads the mark left by the
 * launch before. OnCreate reads and then sets it, and the routine it starts clears it after the
 * wait, unless the launch began with the mark set.
 */
#include "game/common/app_start_crash_detection.h"

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"

namespace dravelin {
namespace {

constexpr int kMarked = 1;

}  // namespace

bool AppStartCrashDetection::IsCrashed() {
    return PlainPrefs().GetInt(kPreference, 0) == kMarked;
}

void AppStartCrashDetection::SetIsCrashed(bool crashed) {
    PlainPrefs().SetInt(kPreference, crashed ? kMarked : 0);
}

void AppStartCrashDetection::OnCreate() {
    // This must come before the mark is set below, or every launch would look crashed.
    if (IsCrashed()) {
        GameOpeningAfterrCrashed = true;
        for (const Action& action : Crashed) Guarded("AppStartCrashDetection.Crashed", action);
    }
    SingletonBehaviour::OnCreate();
    // On the disk at once: the point is to be found there after a crash.
    SetIsCrashed(true);
    PlainPrefs().Save();
    StartRoutine(Watch());
}

void AppStartCrashDetection::OnStart() {
    if (GameOpeningAfterrCrashed && IsCrashed()) {
        Log::Warning("----- Onceki Oyun Çökdüğü için Bazı özellikler Devre Dışı bırakıldı -----");
    }
}

Routine AppStartCrashDetection::Watch() {
    // With a wait of 10, a run that ends after 4 seconds leaves the mark at 1, and the next launch
    // runs Crashed.
    co_await RealSeconds(WaitUntilStart);
    if (GameOpeningAfterrCrashed) {
        Log::Warning("----- Onceki seferde Coken Oyun Simdilik Acildi -----");
    } else {
        Log::Warning("----- Tebrikler Oyun {} saniye sonunda ÇÖKMEDİ :D -----", WaitUntilStart);
        SetIsCrashed(false);
        PlainPrefs().Save();
    }
    if (DestroyObjectAfterStart) {
        Object().Destroy();
    } else {
        Destroy();
    }
}

}  // namespace dravelin
