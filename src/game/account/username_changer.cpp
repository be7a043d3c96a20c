/*
 * Runs a name change from input to payment. Blank names and a short balance are turned away
 * locally; otherwise the name goes to the server and a flag blocks further attempts until the
 * reply. The reply handler then changes the record, saves and uploads it, or shows the reason for
 * a refusal.
 */
#include "game/account/username_changer.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/account/online_requests.h"
#include "game/common/game_event.h"
#include "game/record/database.h"

namespace dravelin {
namespace {

constexpr int kNameAccepted = 0;
constexpr int kNameTooLong = 1;
constexpr int kNameTaken = 2;
// Shares the value 2 with kNameTaken; the reply's status tells them apart, success meaning taken
// and failure meaning unknown.
constexpr int kUnknownError = 2;

bool Blank(const std::string& text) {
    // An empty text counts as blank, since all_of holds for an empty range. The unsigned char
    // parameter matters because isspace is undefined for negative values, which bytes of non-ASCII
    // letters can be.
    return std::all_of(text.begin(), text.end(), [](unsigned char character) { return std::isspace(character); });
}

}  // namespace

void UsernameChanger::ChangeUsername() {
    if (waiting_) return;
    const std::string name = input ? input->Value() : std::string();
    if (Blank(name)) {
        Show("You can't have an empty nickname.", false);
        return;
    }
    // A balance of exactly 200 is enough.
    if (Database::Instance().Gold().Value() < kPriceGold) {
        Log::Error("Not enough gold!");
        Show("Not enough gold!", false);
        if (notEnoughMoney) notEnoughMoney->Raise();
        return;
    }
    if (!OnlineRequests::changeUsername) return;
    // Set before sending, so that a reply arriving within the call can clear it and is not
    // overwritten afterwards.
    waiting_ = true;
    const bool sent =
        OnlineRequests::changeUsername(name, [self = Ref<UsernameChanger>(this), name](const Json& reply) {
            if (self) self->OnReply(name, reply);
        });
    // No reply will come for a rejected request, so the flag must be released here or the change
    // would stay blocked.
    if (!sent) waiting_ = false;
}

void UsernameChanger::OnReply(const std::string& name, const Json& reply) {
    waiting_ = false;
    const int code = OnlineRequests::Code(reply);
    if (OnlineRequests::Status(reply) == OnlineRequests::kSuccess) {
        if (code == kNameTaken) {
            Show("The name you specified is already being used.", true);
        } else if (code == kNameAccepted) {
            if (OnlineRequests::setRealtimeNickname) OnlineRequests::setRealtimeNickname(name);
            Database& record = Database::Instance();
            record.SetUsername(name);
            // The balance may have been spent while the server was answering; it never goes below nothing.
            record.SetGold(std::max(0, record.Gold().Value() - kPriceGold));
            if (onNicknameChange) onNicknameChange->Raise();
            // Name and gold are both set before the save and the upload, so the two go out
            // together.
            record.Save(true);
            if (OnlineRequests::saveUserData) OnlineRequests::saveUserData();
            Show("Your username has been changed.", true);
            if (onNicknameChange) onNicknameChange->Raise();
        }
    } else if (code == kUnknownError) {
        Show("Unknown error.", true);
    } else if (code == kNameTooLong) {
        Show("Your username can't exceed 15 characters.", true);
    }
}

// Without activate the text changes but a hidden label stays hidden.
void UsernameChanger::Show(const std::string& text, bool activate) {
    if (!result) return;
    result->text = text;
    if (activate) result->Object().SetActive(true);
}

}  // namespace dravelin
