/*
 * Works through the received prizes from the front. GiveReward drops those that are invalid or
 * already claimed and shows the first one left; ClaimReward asks the server for it; on success the
 * prize is credited, its key is stored, and GiveReward runs again for the next. Showing and
 * claiming both need a trusted time, and a routine polls for it when there is none.
 * claimInProgress allows one request at a time.
 */
#include "game/leaderboard/leaderboard_gift_manager.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "game/account/safe_date_time.h"
#include "game/leaderboard/board_requests.h"
#include "game/leaderboard/gift_keys.h"
#include "game/record/database.h"
#include "game/record/tavrin_prefs.h"

namespace dravelin {
namespace {

bool IsGold(const LeaderboardGiftData& gift) {
    return ToLower(gift.type) == "gold";
}

// Changes the name in the title only; the gift key keeps the mode as it was sent.
std::string BoardName(const std::string& mode) {
    return ToLower(mode) == "bomb" ? "SpeedBomb" : mode;
}

std::string GiftJson(const LeaderboardGiftData& gift) {
    Json json(Json::Object{});
    json.Set("type", gift.type);
    json.Set("value", gift.value);
    json.Set("ranking", gift.ranking);
    json.Set("mood", gift.mood);
    return json.Dump();
}

}  // namespace

Ref<LeaderboardGiftManager> LeaderboardGiftManager::Instance() {
    return instance_;
}

void LeaderboardGiftManager::OnCreate() {
    // A second instance does not take over the slot, and OnDestroy empties it only for its holder.
    if (!instance_) instance_ = this;
}

void LeaderboardGiftManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void LeaderboardGiftManager::GiveRewards(const std::optional<std::vector<LeaderboardGiftData>>& gifts) {
    SafeDateTime::UpdateTime();
    // Replaces the earlier list whole. Prizes that come again are sorted out later by their
    // claimed keys.
    giftDatas = gifts;
    StartGiveGifts();
}

void LeaderboardGiftManager::StartGiveGifts() {
    if (!giftDatas) return;
    if (SafeDateTime::Success()) {
        GiveReward();
        return;
    }
    SafeDateTime::UpdateTime();
    // The flag allows one waiting routine; a further call during the wait only asks for the time
    // again.
    if (!waitingForSafeTime) StartRoutine(WaitForSafeTimeThenGiveReward());
}

// Polls at most 5 / 0.25 = 20 times. After a failed wait the prizes stay in giftDatas, and another
// StartGiveGifts can still offer them.
Routine LeaderboardGiftManager::WaitForSafeTimeThenGiveReward() {
    waitingForSafeTime = true;
    // Counted in polls of real time, so that a stopped game clock does not hold it up.
    for (double waited = 0; !SafeDateTime::Success() && waited < kClockWaitSeconds; waited += kClockPollSeconds) {
        co_await RealSeconds(kClockPollSeconds);
    }
    waitingForSafeTime = false;
    if (SafeDateTime::Success()) {
        GiveReward();
    } else {
        Log::Error("Leaderboard gift blocked: trusted server time could not be verified.");
    }
}

std::set<std::string> LeaderboardGiftManager::StoredKeys(const std::string& weekKey) {
    std::set<std::string> keys;
    const std::string prefix = weekKey + ":";
    for (const std::string& piece : Split(TavrinPrefs::GetString(kClaimedKeysPref, ""), '|')) {
        // Keys of other weeks are left out, so they vanish from the preference at the next
        // StoreKeys. The colon in the prefix matters: "2025:W1" alone would also match keys of
        // "2025:W12".
        if (!Trim(piece).empty() && !weekKey.empty() && piece.starts_with(prefix)) keys.insert(piece);
    }
    return keys;
}

void LeaderboardGiftManager::StoreKeys(const std::set<std::string>& keys) {
    TavrinPrefs::SetString(kClaimedKeysPref, Join(std::vector<std::string>(keys.begin(), keys.end()), "|"));
    TavrinPrefs::Save();
}

void LeaderboardGiftManager::EnsureClaimedGiftKeysLoaded() {
    // Read from the device once; from then on the set in memory is what gets changed and written
    // back.
    if (!claimedGiftKeys) claimedGiftKeys = StoredKeys(GiftKeys::WeekKey());
}

bool LeaderboardGiftManager::IsGiftAlreadyClaimed(const std::string& key) {
    // An empty key means the week is unknown, and counting it as claimed keeps such a prize from
    // being paid.
    if (key.empty()) return true;
    if (claimedThisSession.contains(key)) return true;
    EnsureClaimedGiftKeysLoaded();
    return claimedGiftKeys->contains(key);
}

void LeaderboardGiftManager::MarkGiftClaimed(const std::string& key) {
    if (key.empty()) return;
    EnsureClaimedGiftKeysLoaded();
    claimedThisSession.insert(key);
    claimedGiftKeys->insert(key);
    // Written at once, so that the claim is still known after a restart.
    StoreKeys(*claimedGiftKeys);
}

void LeaderboardGiftManager::SetClaimUsable(bool usable) {
    if (claimButton) claimButton->interactable = usable;
}

void LeaderboardGiftManager::GiveReward() {
    // Each turn either erases the front prize or returns, so the loop ends; an emptied list opens
    // no panel.
    while (giftDatas && !giftDatas->empty()) {
        if (!SafeDateTime::Success()) {
            StartGiveGifts();
            return;
        }
        // A copy, because the click handler below keeps the prize after the list may have changed.
        const LeaderboardGiftData gift = giftDatas->front();
        const std::string key = GiftKeys::GiftKey(gift, GiftKeys::WeekKey());
        if (!GiftKeys::IsGiftValid(gift) || IsGiftAlreadyClaimed(key)) {
            giftDatas->erase(giftDatas->begin());
            continue;
        }
        if (title) {
            title->text =
                ReplaceAll(ReplaceAll(TitleTxt, "{0}", std::to_string(gift.ranking)), "{1}", BoardName(gift.mood));
        }
        if (price) price->text = gift.value;
        if (giftIcon) {
            const LeaderboardWinner::Sprite& look = IsGold(gift) ? goldIcon : cashIcon;
            giftIcon->text = look.glyph;
            giftIcon->color = look.color;
        }
        if (claimButton) {
            SetClaimUsable(!claimInProgress);
            // Without this the listeners of earlier prizes would pile up, and one click would try
            // to claim those as well.
            claimButton->onClick.RemoveAllListeners();
            claimButton->onClick.AddListener(this, [this, gift] { ClaimReward(gift); });
        }
        if (giftPanel) giftPanel->SetActive(true);
        return;
    }
}

void LeaderboardGiftManager::ClaimReward(const LeaderboardGiftData& gift) {
    if (claimInProgress) return;
    if (!SafeDateTime::Success()) {
        SafeDateTime::UpdateTime();
        StartGiveGifts();
        return;
    }
    // Computed before the request and carried to the reply, so the prize is booked under the week
    // in which it was claimed.
    const std::string key = GiftKeys::GiftKey(gift, GiftKeys::WeekKey());
    if (!GiftKeys::IsGiftValid(gift) || IsGiftAlreadyClaimed(key)) return;

    Log::Error("gift claimed: {}", GiftJson(gift));
    claimInProgress = true;
    SetClaimUsable(false);
    ClaimLeaderboardGift request;
    request.mood = gift.mood;
    // Tests as null in the replies once the component is gone; a granted prize then goes through
    // CreditUnseen.
    const Ref<LeaderboardGiftManager> self(this);
    BoardRequests::claimReward(request)
        .Then([self, gift, key](const Response& reply) {
            if (!self) {
                if (reply.Success()) CreditUnseen(gift, key);
                return;
            }
            if (reply.Success()) {
                self->SuccessfullyGiftClaimed(gift, key);
            } else {
                self->ClaimFailed();
            }
        })
        .Catch([self](const std::exception& error) {
            Log::Error("The prize could not be claimed: {}", error.what());
            if (self) self->ClaimFailed();
        });
}

// The prize stays in the list and the panel stays open, so the player can press the button again.
void LeaderboardGiftManager::ClaimFailed() {
    claimInProgress = false;
    SetClaimUsable(true);
}

void LeaderboardGiftManager::SuccessfullyGiftClaimed(const LeaderboardGiftData& gift, const std::string& key) {
    Log::Error("gift succesfully claimed!");
    claimInProgress = false;
    // Checked again because the key may have been recorded while the request was under way; then
    // the panel just closes without a second payment.
    if (!IsGiftAlreadyClaimed(key)) {
        // Credit comes before the mark, so a prize whose amount cannot be read is not recorded as
        // paid.
        if (!GiveLocalReward(gift)) {
            SetClaimUsable(true);
            return;
        }
        MarkGiftClaimed(key);
        if (giftDatas) {
            // Removes every entry with this key, so a duplicate in the same list is not offered
            // next.
            std::erase_if(*giftDatas, [&](const LeaderboardGiftData& other) {
                return GiftKeys::GiftKey(other, GiftKeys::WeekKey()) == key;
            });
        }
    }
    if (giftPanel) giftPanel->SetActive(false);
    GiveReward();
}

void LeaderboardGiftManager::CreditUnseen(const LeaderboardGiftData& gift, const std::string& key) {
    // A popup made since then has read the stored keys already: it learns of this one too, or would offer it again.
    if (const Ref<LeaderboardGiftManager> live = Instance()) {
        if (!live->IsGiftAlreadyClaimed(key) && GiveLocalReward(gift)) live->MarkGiftClaimed(key);
        return;
    }
    // Cuts the key at its second colon: "2025:W7:OneWay:1:Gold:100" gives "2025:W7". The week
    // comes from the key and not from the clock, which may have moved on.
    const std::string week = key.substr(0, key.find(':', key.find(':') + 1));
    std::set<std::string> keys = StoredKeys(week);
    if (keys.contains(key) || !GiveLocalReward(gift)) return;
    keys.insert(key);
    StoreKeys(keys);
}

bool LeaderboardGiftManager::GiveLocalReward(const LeaderboardGiftData& gift) {
    const std::optional<int> amount = GiftKeys::TryParseGiftAmount(gift.value);
    if (!amount) {
        Log::Error("Leaderboard gift value parse failed: {}", gift.value);
        return false;
    }
    Database& record = Database::Instance();
    // Whatever is not gold is credited as cash; IsGiftValid has let only these two through before
    // a claim.
    if (IsGold(gift)) {
        record.AddGold(*amount);
    } else {
        record.AddCash(*amount);
    }
    record.Save(true);
    return true;
}

}  // namespace dravelin
