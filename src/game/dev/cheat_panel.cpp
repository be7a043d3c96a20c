/*
 * Hands a developer's button presses to the ad, analytics, sign-in, quality and record singletons;
 * the one thing the panel keeps is the analytics pointer `app`. Ad presses go through WithAds,
 * except the banner's destruction, which goes to the ad network directly. The sign-in and
 * analytics presses end in callbacks, so a method that has returned does not yet mean a result:
 * that shows up in the log or in `app`.
 */
#include "game/dev/cheat_panel.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/render/quality.h"
#include "game/account/servis_kontrol.h"
#include "game/ads/ad_banner_manager.h"
#include "game/ads/ad_manager.h"
#include "game/front/analytics_check.h"
#include "game/record/database.h"
#include "services/ads/ad_network.h"
#include "services/signin/games_platform.h"

namespace dravelin {
namespace {

// Runs `call` on the ad manager, or does nothing when there is none, so that the ad buttons need
// no check of their own.
template <class Call>
void WithAds(Call call) {
    if (const Ref<AdManager> ads = AdManager::Instance()) call(*ads);
}

}  // namespace

void CheatPanel::ShowBanner() {
    WithAds([](AdManager& ads) { ads.ShowHideBanner(); });
}

void CheatPanel::CloseBanner() {
    WithAds([](AdManager& ads) { ads.ShowHideBanner(); });
}

void CheatPanel::DestroyBanner() {
    AdNetwork::Instance().DestroyBanner();
}

void CheatPanel::LoadBanner() {
    WithAds([](AdManager& ads) {
        // Tested apart from the ad manager, since a manager can be there without a banner manager;
        // the press then does nothing.
        if (ads.bannerManager) ads.bannerManager->LoadBanner();
    });
}

void CheatPanel::LoadBanner2() {
    WithAds([](AdManager& ads) {
        if (ads.bannerManager) ads.bannerManager->LoadBannerBottomAndSmart();
    });
}

void CheatPanel::ShowInterstitial() {
    WithAds([](AdManager& ads) { ads.ShowInterstitial(); });
}

void CheatPanel::ShowRewarded() {
    WithAds([](AdManager& ads) { ads.ShowRewardedVideo(); });
}

void CheatPanel::AnalyticsTest() {
    // The panel may be gone by the time the check answers, so the captured Ref is tested before
    // `app` is written. After a failed check this callback is not called and `app` keeps the value
    // it had.
    CheckAnalyticsDependencies([self = Ref<CheatPanel>(this)](AnalyticsService& service) {
        if (self) self->app = &service;
    });
}

void CheatPanel::GooglePlayLog() {
    try {
        const Ref<ServisKontrol> signIn = ServisKontrol::Instance();
        GamesPlatform& platform = GamesPlatform::Instance();
        platform.Initialize({.requestEmail = true});
        // Without a sign-in component the platform's debug log is on; with one, its own flag
        // decides.
        platform.SetDebugLog(!signIn || signIn->LogGooglePlayEvents);
        platform.Activate();
        Log::Info("The games platform is activated");
        Log::Info("Signing in to the games platform");
        platform.Authenticate([](bool success) {
            if (success) {
                Log::Error("girisyapildimi == True");
            } else {
                Log::Error("girisyapildimi == False GPS e bağlanamadı");
            }
            Log::Info("GPS'e Giris Yapildi Mi ? = {}", success ? "True" : "False");
        });
    } catch (const std::exception& error) {
        Log::Error("The games platform could not be set up: {}", error.what());
        // Logged and thrown on, so the caller still sees that the setup failed.
        throw;
    }
}

void CheatPanel::IncreaseLevelQuality() {
    Quality::SetLevel(Quality::Level() + 1, true);
}

void CheatPanel::DecreaseLevelQuality() {
    Quality::SetLevel(Quality::Level() - 1, true);
}

void CheatPanel::GetQuality() const {
    Log::Info("Quality level {}", Quality::Level());
}

void CheatPanel::GiveMoney() {
    Database& record = Database::Instance();
    record.AddGold(kGoldGrant);
    record.AddCash(kCashGrant);
}

}  // namespace dravelin
