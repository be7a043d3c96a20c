/*
 * Hides the popup when called, and does nothing when none is set.
 */
#include "game/account/servis_kontrol_referans.h"

#include "engine/scene/scene_object.h"

namespace dravelin {

void ServisKontrolReferans::SignIn() {
    if (bulutsuzPopup) bulutsuzPopup->SetActive(false);
}

}  // namespace dravelin
