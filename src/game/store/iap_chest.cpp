/*
 * Runs the chest buttons against two clocks. A repeating refresh counts down by the device clock
 * and asks the server-backed clock before it turns the usable flag on; opening asks that clock
 * again, pays the gift, stores the grant time, saves and uploads. The next opening time is worked
 * out from the record when the button is enabled and moved on with each opening. A video reward
 * whose chest object has gone takes a static route that relies on the record instead of the
 * object's fields.
 */
#include "game/store/iap_chest.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "game/account/online_requests.h"
#include "game/account/safe_date_time.h"
#include "game/ads/kq_events.h"
#include "game/online/player_manager.h"
#include "game/record/database.h"
#include "game/store/gift_system.h"

namespace dravelin {
namespace {

constexpr std::size_t kVideoSlots = 2;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 24 * kSecondsPerHour;
// The refresh is started and cancelled by this name, so both must use the same one.
constexpr const char* kRefreshCall = "UpdateChest";

void Upload() {
    PlayerManager::SaveUserData();
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Hours within the day, minutes and seconds: whole days are not shown.
std::string Countdown(double seconds) {
    // 93784 seconds are one day and 7384 seconds; the day drops out and 2 hours, 3 minutes and 4
    // seconds remain.
    const auto whole = static_cast<long long>(seconds);
    return FormatCountdown(static_cast<int>(whole % kSecondsPerDay / kSecondsPerHour),
                           static_cast<int>(whole % kSecondsPerHour / kSecondsPerMinute),
                           static_cast<int>(whole % kSecondsPerMinute));
}

// The gift of a granted chest: given by the gift system that shows it, or credited all the same without one.
void Grant(IAPChestType chest) {
    // The listening gift system credits the gift itself, so the two branches must stay exclusive
    // or the chest would pay twice.
    if (GiftSystem::GiveGiftEvent.HasListeners()) {
        GiftSystem::GiveGiftEvent.Raise(chest);
    } else {
        GiftSystem::CreditRandomGift(chest);
    }
}

}  // namespace

DateTime IAPChestBase::LastGrantTime(IAPChestType chest) {
    const Database& record = Database::Instance();
    if (chest == IAPChestType::Free) return record.LastGiveFreeChestDatetime();
    const std::vector<DateTime> slots = record.LastGiveADSChestDatetime();
    // The older slot decides: with 08:00 and 11:00 stored and a cooldown of 8 hours, the date
    // built from this is 16:00.
    return slots.empty() ? DateTime() : *std::min_element(slots.begin(), slots.end());
}

double IAPChestBase::CooldownSeconds() const {
    // The default of 8 hours, 0 minutes and 0 seconds gives 28800.
    return diffSeconds + diffMinites * double{kSecondsPerMinute} + diffHours * double{kSecondsPerHour};
}

void IAPChestBase::OnEnable() {
    Database& record = Database::Instance();
    if (chestType == IAPChestType::ADS && record.LastGiveADSChestDatetime().size() < kVideoSlots) {
        record.SetLastGiveADSChestDatetime(std::vector<DateTime>(kVideoSlots));
    }
    // A failed time update is only logged, so that the refresh below still starts and can ask
    // again later.
    try {
        SafeDateTime::UpdateTime();
    } catch (const std::exception& fault) {
        Log::Error("{}{{\"error\":\"{}\"}}", logger, fault.what());
    }
    // Cancelled first, so that enabling the button again never leaves two refreshes running.
    CancelCalls(kRefreshCall);
    CallRepeating(kRefreshCall, kFirstRefreshSeconds, kRefreshSeconds, [this] { UpdateChest(); });
    nextGiveChestDate = LastGrantTime(chestType).AddSeconds(CooldownSeconds());
}

void IAPChestBase::OnDisable() {
    CancelCalls(kRefreshCall);
}

void IAPChestBase::UpdateChest() {
    auto usable = [this](bool on) {
        if (chestButton) chestButton->interactable = on;
    };
    // Without a network the button goes dead, while the countdown and the two state objects stay
    // as the last refresh left them.
    if (!OnlineRequests::NetworkOn()) {
        Log::Info("{} not internet connection ", logger);
        usable(false);
        return;
    }
    remainingSeconds = nextGiveChestDate.SecondsSince(Clock::UtcNow());
    if (remainingSeconds > 0) {
        usable(false);
        SetActive(remainingObject, true);
        SetActive(chestUsableObject, false);
        // Rounded up, so that the last second reads 00:00:01 and never 00:00:00 while it waits.
        if (remainingChestTimeText) remainingChestTimeText->text = Countdown(std::ceil(remainingSeconds));
    } else if (usableChest) {
        usable(true);
        SetActive(remainingObject, false);
        SetActive(chestUsableObject, true);
    } else {
        // The device clock says the wait is over, but the flag is not set: the server-backed clock
        // has to agree. When it does, this pass still leaves the button off and the next one, half
        // a second later, turns it on.
        SafeDateTime::UpdateTime();
        usable(false);
        const double serverLeft = nextGiveChestDate.SecondsSince(SafeDateTime::UtcNow());
        if (serverLeft <= 0) {
            // With a device clock 10 minutes ahead, the branch below is taken instead and the text
            // shows the 600 seconds still left.
            usableChest = true;
        } else if (SafeDateTime::Success() && remainingChestTimeText) {
            // The device's clock runs ahead of the server's, which decides: its count is the one that holds.
            remainingChestTimeText->text = Countdown(std::ceil(serverLeft));
        }
    }
}

void IAPChestBase::UseChest() {
    // Cleared before the first return, because IAPChest::UseChest reads it afterwards to learn
    // whether a gift was paid.
    successChest = false;
    const double left = nextGiveChestDate.SecondsSince(SafeDateTime::UtcNow());
    // The time left is trusted only past this check; on failure a new time is requested and the
    // player has to press again.
    if (!SafeDateTime::Success()) {
        Log::Info("{} SafeDateTime.Success false", logger);
        SafeDateTime::UpdateTime();
        return;
    }
    if (left > 0) {
        // Dropping the flag sends later refreshes back through the server-backed check before the
        // button lights again.
        usableChest = false;
        UpdateChest();
        return;
    }
    if (isWaiting) return;
    isWaiting = true;
    successChest = true;
    // Moved on before GiveGift, which ends in a refresh: with the old date still in place, that
    // refresh would light the button again.
    nextGiveChestDate = SafeDateTime::UtcNow().AddSeconds(CooldownSeconds());
    GiveGift();
    usableChest = false;
    Upload();
}

void IAPChestBase::GiveGift() {
    Grant(chestType);
    isWaiting = false;
    Database::Instance().Save(true);
    UpdateChest();
}

void IAPChest::StoreGrantTime(IAPChestType chest, DateTime time) {
    Database& record = Database::Instance();
    if (chest == IAPChestType::Free) {
        record.SetLastGiveFreeChestDatetime(time);
        return;
    }
    std::vector<DateTime> slots = record.LastGiveADSChestDatetime();
    // The record may hold fewer than two slots if no video chest was enabled to fill them. Without
    // the resize, an empty list would make min_element return the end and the write below would go
    // out of bounds. Slots of 08:00 and 11:00 become 16:00 and 11:00 after a grant at 16:00.
    slots.resize(std::max(slots.size(), kVideoSlots));
    *std::min_element(slots.begin(), slots.end()) = time;
    record.SetLastGiveADSChestDatetime(slots);
}

void IAPChest::UseChest() {
    IAPChestBase::UseChest();
    if (!successChest) return;
    // The base class has saved and uploaded before this time is stored, so both are repeated below
    // to carry it along.
    StoreGrantTime(chestType, SafeDateTime::UtcNow());
    Database::Instance().Save(true);
    Upload();
    UpdateChest();
}

void IAPChest::WatchADS() {
    // Copied now, because the callback may run when the chest object, and its fields with it, no
    // longer exists.
    const IAPChestType chest = chestType;
    const double cooldown = CooldownSeconds();
    KQEvents::ShowHideEvents.Raise(AdManager::AdType::RewardedVideo, false,
                                   [self = Ref<IAPChest>(this), chest, cooldown] {
                                       if (self) {
                                           self->UseChest();
                                       } else {
                                           OpenUnseen(chest, cooldown);
                                       }
                                   });
}

void IAPChest::OpenUnseen(IAPChestType chest, double cooldownSeconds) {
    if (!SafeDateTime::Success()) {
        Log::Info("[IAPChest]  SafeDateTime.Success false");
        SafeDateTime::UpdateTime();
        return;
    }
    const DateTime now = SafeDateTime::UtcNow();
    // The record stands in for nextGiveChestDate here. A chest whose wait ends exactly now does
    // open.
    if (LastGrantTime(chest).AddSeconds(cooldownSeconds) > now) return;
    Grant(chest);
    StoreGrantTime(chest, now);
    Database::Instance().Save(true);
    Upload();
}

}  // namespace dravelin
