/*
 * Resets the pointer at bootstrap, after each scene load and when the application regains focus.
 * Scene loads arrive through a static subscription, while focus changes need a live component, so
 * one is kept on an object that survives loads.
 */
#include "game/common/cursor_resetter.h"

#include "engine/host/cursor.h"

namespace dravelin {
namespace {

// Owns the one subscription to scene loads.
Tracked& Listening() {
    static Tracked owner;
    return owner;
}

}  // namespace

void CursorResetter::Bootstrap() {
    // Dropping the old subscription first keeps a repeated Bootstrap from subscribing twice.
    Scenes::Loaded.Unsubscribe(&Listening());
    Scenes::Loaded.Subscribe(&Listening(), &OnSceneLoaded);
    EnsureInstance();
    Cursor::ResetToDefault();
}

void CursorResetter::EnsureInstance() {
    if (instance) return;
    SceneObject& object = SceneObject::Create(kObjectName);
    object.SurviveSceneLoads();
    instance = &object.Add<CursorResetter>();
}

void CursorResetter::OnSceneLoaded(Scene&, LoadMode) {
    Cursor::ResetToDefault();
}

void CursorResetter::OnApplicationFocus(bool focused) {
    if (focused) Cursor::ResetToDefault();
}

}  // namespace dravelin
