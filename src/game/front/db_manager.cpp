/*
 * Pays a one-time reward for each social button. SocialButton marks the key as pending, Claim
 * waits and asks the server, TakeReply updates the record, and FinishClaim sets the button by what
 * the record now says. Each of these steps looks at the record's claimed keys again, because they
 * can change while a claim is under way. `pendingSocialRewards` bars a second claim of the same
 * key from the press until FinishClaim. The support contact and the developer's grant stand apart
 * from this path.
 */
#include "game/front/db_manager.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/host/links.h"
#include "engine/scene/scene_object.h"
#include "game/leaderboard/board_requests.h"
#include "game/online/player_manager.h"
#include "game/record/database.h"
#include "game/record/external_database.h"

namespace dravelin {
namespace {

constexpr int kGoldShareOfGrant = 10;

bool Contains(const std::vector<std::string>& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Gives an empty string for a key the server has not sent, so callers treat missing and blank
// values alike.
std::string Infos(const std::string& key) {
    const std::map<std::string, std::string> infos = ExternalDatabase::Instance().infosFromServer();
    const auto found = infos.find(key);
    return found == infos.end() ? std::string() : found->second;
}

}  // namespace

void DBManager::OnStart() {
    instance = this;
    // The hook is static and can outlive this menu, so it captures nothing and looks up `instance`
    // at each call.
    PlayerManager::rewardCheck = [] {
        if (instance) instance->RewardCheck();
    };
    RewardCheck();
}

void DBManager::OnDestroy() {
    // Cleared only while it still points here, so that the end of an old menu does not unregister
    // a newer one.
    if (instance == this) instance = nullptr;
}

void DBManager::OnApplicationPause(bool paused) {
    if (paused) Database::Instance().Save(true);
}

void DBManager::HideNotificationWhenAllClaimed() {
    // Compares counts, not keys, so it relies on the record holding each key once and only keys
    // that have a button here. It only hides the notification and never shows it.
    if (socialButtons.size() == Database::Instance().SocialRewards().size()) SetActive(getRewardNotification, false);
}

void DBManager::RewardCheck() {
    HideNotificationWhenAllClaimed();
    const std::vector<std::string> claimed = Database::Instance().SocialRewards();
    for (auto& [key, button] : socialButtons) {
        if (Contains(claimed, key)) {
            SetActive(button.obj, false);
            SetActive(button.notf, false);
            continue;
        }
        if (button.but) {
            // RewardCheck runs again and again; without this each run would add a listener, and
            // one press would call SocialButton several times.
            button.but->onClick.RemoveAllListeners();
            button.but->onClick.AddListener(this, [this, key] { SocialButton(key); });
            // A refresh during a claim must not unlock its button.
            button.but->interactable = !pendingSocialRewards.contains(key);
        }
        // Shown again too, as after a claim that failed: a record set back to its defaults has nothing claimed.
        SetActive(button.obj, true);
        SetActive(button.notf, true);
    }
}

void DBManager::SocialButton(const std::string& key) {
    const auto button = socialButtons.find(key);
    // Unknown, pending and claimed keys are turned away before any state is touched.
    if (button == socialButtons.end() || pendingSocialRewards.contains(key) ||
        Contains(Database::Instance().SocialRewards(), key)) {
        return;
    }
    pendingSocialRewards.insert(key);
    SetActive(retryNote, false);
    if (button->second.but) button->second.but->interactable = false;
    StartRoutine(Claim(key));
}

// `key` is taken by value because the routine goes on after SocialButton has returned, when a
// reference might no longer be valid.
Routine DBManager::Claim(std::string key) {
    co_await Seconds(kClaimDelaySeconds);
    // The key may have entered the record during the wait; the claim then ends without a request
    // or a payment.
    if (Contains(Database::Instance().SocialRewards(), key)) {
        FinishClaim(key, false);
        co_return;
    }
    const Ref<DBManager> self(this);
    // Read now and captured by value, since the reply may come when the menu and its `reward` are
    // gone.
    const int amount = reward;
    BoardRequests::getSocialRewards(Request())
        .Then([self, key, amount](const GetSocialRewardsResponse& reply) {
            const bool done = TakeReply(key, reply.Success(), reply.socailRewards, amount);
            if (self) self->FinishClaim(key, !done);
        })
        .Catch([self, key](const std::exception& error) {
            Log::Error("{}", error.what());
            if (self) self->FinishClaim(key, true);
        });
}

bool DBManager::TakeReply(const std::string& key, bool success, const std::vector<std::string>& serverList,
                          int reward) {
    if (!success) return false;
    Database& record = Database::Instance();
    if (Contains(serverList, key)) {
        // The server counted this reward already, on this device or another: nothing is paid again.
        if (!Contains(record.SocialRewards(), key)) record.AddToSocialRewards(key);
        record.Save(true);
        return true;
    }
    // The server does not list the key but the record does: it counts as settled, so nothing is
    // paid and no retry is offered.
    if (Contains(record.SocialRewards(), key)) return true;
    Log::Info("Claiming {}", key);
    // The key and the cash both go in before the save, so that it writes them together; the upload
    // comes after it.
    record.AddToSocialRewards(key);
    record.AddCash(reward);
    record.Save(true);
    PlayerManager::SaveUserData();
    return true;
}

void DBManager::FinishClaim(const std::string& key, bool retry) {
    pendingSocialRewards.erase(key);
    const auto button = socialButtons.find(key);
    if (button == socialButtons.end()) return;
    const bool claimed = Contains(Database::Instance().SocialRewards(), key);
    // `retry` alone does not reopen the button. If the key reached the record while the request
    // was failing, the entry is hidden and no retry note appears.
    if (button->second.but) button->second.but->interactable = retry && !claimed;
    SetActive(button->second.obj, !claimed);
    SetActive(button->second.notf, !claimed);
    if (retry && !claimed) SetActive(retryNote, true);
    HideNotificationWhenAllClaimed();
}

void DBManager::SendEmail() {
    const std::string subject = MyEscapeURL(kSupportSubject);
    const std::string body = MyEscapeURL("");
    const std::string serverAddress = Infos("CurrentEmail");
    const std::string link = Infos("FreshDeskLink");
    // A web link from the server takes precedence over mail; any other kind of link is logged and
    // falls through to the draft.
    if (!link.empty()) {
        if (Links::IsWebLink(link)) {
            Links::Open(link);
            return;
        }
        Log::Warning("The server's support link is not a web page; a mail draft is offered instead");
    }
    // The address is escaped, so that one from the server cannot add fields to the draft; "@" may stand as it is.
    const std::string address =
        ReplaceAll(MyEscapeURL(serverAddress.empty() ? supportAddress : serverAddress), "%40", "@");
    Links::Open("mailto:" + address + "?subject=" + subject + "&body=" + body);
}

void DBManager::GiveGold(int amount) {
    Database& record = Database::Instance();
    record.AddCash(amount);
    // Integer division: 1005 gives 100 gold, and an amount below 10 gives none.
    record.AddGold(amount / kGoldShareOfGrant);
    record.Save(true);
}

void DBManager::ShowSocialRewards() const {
    Json::Array keys;
    for (const std::string& key : Database::Instance().SocialRewards()) keys.emplace_back(key);
    Log::Error("Claimed Social Rewrds: {}", Json(std::move(keys)).Dump());
}

std::map<std::string, int> DBManager::ChangeDictionaryValue(std::map<std::string, int> values, const std::string& key,
                                                            int value) {
    // A missing key starts at 0. The map is the function's own copy, so the caller must take the
    // returned one: {a: 2} with "a" and 3 comes back as {a: 5}.
    values[key] += value;
    return values;
}

std::string DBManager::MyEscapeURL(std::string_view text) {
    return Links::Escape(text);
}

}  // namespace dravelin
