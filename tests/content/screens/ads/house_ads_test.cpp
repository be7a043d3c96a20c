/*
 * Shows the game's own ads on an offscreen 1280 x 720 picture and works them as a player would.
 * The fixture sizes the screen and installs the ads before it starts the ad network; each test
 * then loads or shows an ad through AdNetwork, reads its text through ScreenReader and taps its
 * buttons with a fed pointer. The shelf of car pictures and the player's garage are shared state
 * that decides which car an ad offers, so tests set them before showing one.
 */
#include <cstdlib>

#include "content/screens/ads/house_ads.h"
#include "content/screens/showroom/car_picture_shelf.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/render/render_hooks.h"
#include "engine/render/texture.h"
#include "engine/scene/lookup.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen_reader.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_screen.h"
#include "game/record/car_display_names.h"
#include "game/record/database.h"
#include "game/record/game_config.h"
#include "services/ads/ad_network.h"
#include "support/harness.h"
#include "support/offscreen_context.h"

namespace dravelin::test {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

// The overlay is drawn on every call, so the drawing code runs even where no folder is set; only
// the writing of the picture depends on the environment variable.
void Shoot(OffscreenContext& gl, const std::string& name) {
    gl.Clear(Color::Hex(0x30363F));
    RenderHooks::DrawOverlay.Raise();
    if (const char* folder = std::getenv("DRAVELIN_TEST_SHOTS")) gl.WritePng(std::string(folder) + "/" + name);
}

void Tap(std::string_view label) {
    const std::optional<ScreenItem> item = ScreenReader::Find(label);
    // A label that is hidden behind something or off the screen counts as a failure, since a
    // player could not tap it either.
    ASSERT_TRUE(item && !item->covered && item->onScreen) << label;
    Input::FeedPointer(0, item->Center(), true);
    RunFrames(1);
    // The release uses the place found before the press, and a frame lies between the two so that
    // they are seen as separate events.
    Input::FeedPointer(0, item->Center(), false);
    RunFrames(2);
}

class HouseAdsTest : public testing::Test {
protected:
    void SetUp() override {
        UiScreen::SetSize({kWidth, kHeight});
        screens::InstallHouseAds();
        AdNetwork::Instance().Init("0c4f9a2e1");
    }

    // Loads an interstitial, puts it up and photographs it.
    void ShowInterstitial(const std::string& shot) {
        AdNetwork& network = AdNetwork::Instance();
        network.LoadInterstitial();
        // Loading takes kLoadSeconds of game time; the extra tenth makes sure it is over before
        // the ad is asked for. The ad stays up afterwards, and closing it is left to the caller.
        RunSeconds(AdNetwork::kLoadSeconds + 0.1);
        network.ShowInterstitial();
        RunFrames(2);
        Shoot(gl, shot);
    }

    // Built with the fixture, so the context already exists when SetUp installs the ads.
    OffscreenContext gl{kWidth, kHeight};
};

TEST_F(HouseAdsTest, AnInterstitialOffersACarAndClosesByItsButton) {
    int closed = 0;
    AdNetwork::InterstitialClosed.Subscribe([&] { ++closed; });
    ShowInterstitial("ad_interstitial.png");
    EXPECT_TRUE(ScreenReader::Find("FROM THE SHOWROOM"));
    Tap("CLOSE");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ScreenReader::Find("FROM THE SHOWROOM"));

    // Esc is the way back too.
    ShowInterstitial("ad_interstitial.png");
    Input::FeedKey("escape", true);
    RunFrames(2);
    Input::FeedKey("escape", false);
    RunFrames(2);
    EXPECT_EQ(closed, 2);
}

// Once the showroom has photographed the cars, an ad shows the car itself, in the photograph's own shape.
TEST_F(HouseAdsTest, AnAdShowsTheShowroomsPictureOfItsCar) {
    const std::shared_ptr<Texture> picture = Texture::Empty(384, 200);
    // Every car gets the same picture, so the check holds whichever car the ad picks.
    for (const std::string& car : GameConfig::Cars()) screens::CarPictureShelf::Put(car, picture);
    ShowInterstitial("ad_interstitial_picture.png");
    const std::vector<Ref<RawImage>> shown = FindAll<RawImage>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->texture, picture);
    const Vec2 size = shown[0]->Object().Get<RectTransform>()->sizeDelta;
    // Only the proportion counts, 384 / 200 = 1.92; the ad may scale the picture to any size.
    EXPECT_NEAR(size.x / size.y, 384.0f / 200.0f, 1e-3f);
    Tap("CLOSE");
}

// While only some cars have been photographed, the ads choose among those.
TEST_F(HouseAdsTest, AnAdPrefersACarThatHasAPicture) {
    // The shelf outlives a single test, so each car's entry is set to null first. That leaves the
    // last car as the only one with a picture.
    for (const std::string& car : GameConfig::Cars()) screens::CarPictureShelf::Put(car, nullptr);
    const std::shared_ptr<Texture> picture = Texture::Empty(384, 200);
    screens::CarPictureShelf::Put(GameConfig::Cars().back(), picture);
    // Several ads in a row, because a single one could land on that car by chance.
    for (int shown = 0; shown < 3; ++shown) {
        ShowInterstitial("ad_interstitial_partial.png");
        const std::vector<Ref<RawImage>> pictures = FindAll<RawImage>();
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0]->texture, picture);
        Tap("CLOSE");
    }
}

// An ad sells: it offers neither the car given away at the start nor one already in the player's garage.
TEST_F(HouseAdsTest, AnAdOffersOnlyACarThePlayerCanStillBuy) {
    const std::vector<std::string>& cars = GameConfig::Cars();
    ASSERT_GE(cars.size(), 3u);
    ASSERT_EQ(GameConfig::CarPrices().front(), 0) << "the first car is the free one";
    // Leaves out the first car, which is free, and the last. With cars A, B and C the garage holds
    // B, so C is the only one left to sell; the check for three cars above keeps this range from
    // being empty.
    Database::Instance().SetCars(std::vector<std::string>(cars.begin() + 1, cars.end() - 1));
    const std::string wanted = ToUpper(CarDisplayName(cars.back()));
    for (int shown = 0; shown < 4; ++shown) {
        ShowInterstitial("ad_interstitial_for_sale.png");
        EXPECT_TRUE(ScreenReader::Find(wanted)) << "ad " << shown;
        Tap("CLOSE");
    }
}

TEST_F(HouseAdsTest, ARewardedVideoCountsDownAndPaysOnlyWhenWatched) {
    AdNetwork& network = AdNetwork::Instance();
    int rewarded = 0;
    AdNetwork::RewardedRewarded.Subscribe([&] { ++rewarded; });
    network.ShowRewardedVideo();
    RunSeconds(1);
    Shoot(gl, "ad_rewarded.png");
    EXPECT_TRUE(ScreenReader::Find("Your reward in 4 s"));
    // One second has passed already, so running the full length again is sure to go beyond the
    // end.
    RunSeconds(AdNetwork::kRewardedSeconds);
    EXPECT_TRUE(ScreenReader::Find("Reward earned"));
    Tap("COLLECT");
    // Counted after the tap on COLLECT, so this shows one payment for one viewing but not at which
    // moment it is made.
    EXPECT_EQ(rewarded, 1);
    EXPECT_FALSE(ScreenReader::Find("Reward earned"));
}

TEST_F(HouseAdsTest, TheBannerIsASlimStripAtTheBottom) {
    AdNetwork& network = AdNetwork::Instance();
    network.LoadBanner();
    RunSeconds(AdNetwork::kLoadSeconds + 0.1);
    network.DisplayBanner();
    RunFrames(2);
    Shoot(gl, "ad_banner.png");
    bool found = false;
    for (const ScreenItem& item : ScreenReader::Items()) {
        // Looks for part of the label, as the banner's text may go on with more than these words.
        if (item.label.find("Now in the showroom") == std::string::npos) continue;
        found = true;
        EXPECT_TRUE(item.onScreen);
        // Heights are counted from the bottom, so the middle of the strip has to lie below 72 of
        // the 720 pixels.
        EXPECT_LT(item.rect.Center().y, kHeight * 0.1f) << "it lies along the bottom edge";
    }
    // Without this, a banner that never appeared would pass, as the loop would have checked
    // nothing.
    EXPECT_TRUE(found);
    network.HideBanner();
    RunFrames(2);
}

}  // namespace
}  // namespace dravelin::test
