/*
 * Mirrors the state of the server record in the menu. Arrival of the record leads to GirisYapildi,
 * which closes the login popups, writes the name and enables the online button; a failure leads to
 * CikisYapildi, which empties the name and tells listeners. Both also set the shared
 * authentication flag that the login code reads.
 */
#include "game/account/servis_ui.h"

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/account/network_connection_status.h"
#include "game/account/nicname_changer.h"
#include "game/account/online_requests.h"
#include "game/account/servis_kontrol.h"
#include "game/common/game_event.h"
#include "game/record/database.h"

namespace dravelin {

void ServisUI::OnCreate() {
    // Without a sign-in service the panel subscribes to nothing and stays as the scene set it.
    if (!ServisKontrol::Instance()) return;
    OnlineRequests::userDataReceived.Subscribe(this, &ServisUI::GirisYapildi);
    OnlineRequests::userDataReceiveFailed.Subscribe(this, &ServisUI::CikisYapildi);
}

void ServisUI::OnDestroy() {
    if (!ServisKontrol::Instance()) return;
    OnlineRequests::userDataReceived.Unsubscribe(this);
    OnlineRequests::userDataReceiveFailed.Unsubscribe(this);
}

void ServisUI::GirisYap() {
    if (const Ref<ServisKontrol> service = ServisKontrol::Instance()) service->GirisYap();
}

void ServisUI::GirisYapildi() {
    try {
        NetworkConnectionStatus::IsAuthencticated = true;
        for (const Ref<SceneObject>& popup : loginPopUps) {
            if (popup) popup->SetActive(false);
        }
        if (!NickName) {
            // Borrows the label of the name changer on the same object, which may itself not have
            // found it yet.
            if (const Ref<NicnameChanger> changer = Object().Get<NicnameChanger>()) NickName = changer->NickName;
        }
        Log::Info("<color=green>GİRİŞ YAPILDI!</color>");
        // Leaves by way of the catch block, which schedules the whole method again in 3 s. The
        // steps above therefore run once per attempt and must bear repeating, while the button and
        // the stored name wait for the label.
        if (!NickName) throw std::runtime_error("there is no name label");
        const std::string name = Database::Instance().Username();
        NickName->text = name;
        if (onlineButton) onlineButton->interactable = true;
        PlainPrefs().SetString("Username", name);
    } catch (const std::exception& error) {
        Log::Error("[SERVISUI]{}", error.what());
        CallLater("GirisYapildi", kRetrySeconds, Bind(this, &ServisUI::GirisYapildi));
        Log::Info("<color=green>GİRİŞ YAPILDI! Nickname objesi null ama </color>");
    }
}

void ServisUI::CikisYapildi() {
    Log::Info("<color=red>ÇIKIŞ YAPILDI!</color>");
    if (NickName) NickName->text.clear();
    if (onDisconnected) onDisconnected->Raise();
    // Cleared after the event is raised, so listeners called during it still see the old value.
    NetworkConnectionStatus::IsAuthencticated = false;
}

}  // namespace dravelin
