/*
 * Fills the name labels from the local record by way of two chained timers. The first repeats
 * until the server connection has had its load reply, and the second then refills the labels until
 * the server data has been parsed.
 */
#include "game/account/nicname_changer.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/account/online_requests.h"
#include "game/record/database.h"

namespace dravelin {

void NicnameChanger::OnStart() {
    CallLater("UpdateNickname", kRetrySeconds, Bind(this, &NicnameChanger::UpdateNickname));
}

void NicnameChanger::ChangeNickNameListener() {
    const Database& record = Database::Instance();
    if (NickName) NickName->text = record.Username();
    if (Idnumber) Idnumber->text = "#" + record.IdNumber();
}

void NicnameChanger::PrintDatabseUsername() const {
    Log::Error("Database Username : {}", Database::Instance().Username());
}

// Each pass does one thing: find the label, finish, or request a token. Even with a connection
// ready, a missing label costs one more 3 s wait.
void NicnameChanger::UpdateNickname() {
    if (!NickName) {
        NickName = Object().Get<Text>();
    } else if (OnlineRequests::alreadyConnected && OnlineRequests::alreadyConnected()) {
        StartLabels();
        return;
    } else if (OnlineRequests::newToken) {
        OnlineRequests::newToken();
    }
    CallLater("UpdateNickname", kRetrySeconds, Bind(this, &NicnameChanger::UpdateNickname));
}

void NicnameChanger::StartLabels() {
    CallLater("Labels", kLabelDelaySeconds, Bind(this, &NicnameChanger::ShowLabels));
}

void NicnameChanger::ShowLabels() {
    ChangeNickNameListener();
    if (!Database::ServerDataParsed) {
        // Goes back through StartLabels, so refills are 4 + 2 = 6 s apart.
        CallLater("Labels", kLabelRepeatSeconds, Bind(this, &NicnameChanger::StartLabels));
    }
}

}  // namespace dravelin
