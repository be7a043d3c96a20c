/*
 * Draws popups over a small menu in an offscreen context, samples a few pixels, and reads the
 * laid-out items back to see that none overlap or leave the window. Menu builds the canvas and the
 * popups, which the tests then reach through their instances or by a search. In the drawing tests
 * a popup is shown, Shoot runs the frames and draws it, and ExpectTidy judges what is left
 * uncovered. The last two tests read the layout alone and need no context.
 */
#include <cmath>
#include <cstdlib>

#include "content/screens/kit/button.h"
#include "content/screens/kit/panel.h"
#include "content/screens/kit/parts.h"
#include "content/screens/kit/price_tag.h"
#include "content/screens/popups/account_notices.h"
#include "content/screens/popups/popups.h"
#include "engine/render/render_hooks.h"
#include "engine/render/texture.h"
#include "engine/scene/lookup.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_reader.h"
#include "engine/ui/ui_screen.h"
#include "game/online/banned_panel.h"
#include "game/record/database.h"
#include "support/harness.h"
#include "support/offscreen_context.h"

namespace dravelin::test {
namespace {

using namespace kit;

// The context and the interface share this size, so a position taken from ScreenReader can be used
// as a pixel position in PixelAt.
constexpr int kWidth = 1280, kHeight = 720;

// Calls paint once for each pixel, at the pixel's centre. In a picture 64 high the first row gets
// y = 0.5 / 64, about 0.008, and the last about 0.992, so paint is never given exactly 0 or 1.
std::shared_ptr<Texture> Picture(int width, int height, Color (*paint)(float x, float y)) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color c = paint((x + 0.5f) / width, (y + 0.5f) / height);
            for (const float channel : {c.r, c.g, c.b, c.a}) {
                // Clamping comes first because converting a float outside the byte's range is
                // undefined. The cast drops the fraction: 0.5 becomes 127.
                pixels.push_back(static_cast<std::uint8_t>(Clamp01(channel) * 255));
            }
        }
    }
    return Texture::FromPixels(width, height, pixels);
}

// Sky over a road, standing in for the showroom behind the menu.
Color Scenery(float, float y) {
    // Each part rescales its own stretch of y to 0..1. At y = 0.725 the sky is halfway between its
    // colours: (0.725 - 0.45) / 0.55 = 0.5.
    return y > 0.45f ? Lerp(Color::Hex(0x8FB4D9), Color::Hex(0x5E86B5), (y - 0.45f) / 0.55f)
                     : Lerp(Color::Hex(0x2B2E33), Color::Hex(0x4A4F57), y / 0.45f);
}

// A five-spoke rim, as the garage passes for the item.
Color Rim(float x, float y) {
    const float dx = x - 0.5f, dy = y - 0.5f;
    // Doubled so that r is 1 at the middle of each edge: x = 1, y = 0.5 gives 0.5 * 2. The corners
    // reach about 1.41 and take the outermost colour.
    const float r = std::sqrt(dx * dx + dy * dy) * 2;
    const float angle = std::atan2(dy, dx);
    // The cosine peaks five times in a turn, every 72 degrees from angle 0. It stays above 0.55
    // for about 11 degrees on either side of a peak, which sets the width of a spoke.
    const bool spoke = std::cos(angle * 5) > 0.55f;
    // The rings are tested from the outside in, so each needs just its inner limit: r = 0.8 fails
    // the first two tests and lands on the lip.
    if (r > 0.98f) return Color::Hex(0x1B2029);
    if (r > 0.84f) return Color::Hex(0x15171B);                   // Tyre.
    if (r > 0.76f) return Lerp(Color::Hex(0xC9CED6), kWhite, y);  // Lip.
    if (r < 0.16f) return Color::Hex(0x8C939E);                   // Hub.
    return spoke ? Lerp(Color::Hex(0xAEB5C0), Color::Hex(0xE9ECF0), y) : Color::Hex(0x2A2D33);
}

// The menu's own labels put the popups to the test as well: one that a popup leaves uncovered
// joins the list ExpectTidy checks.
struct Menu {
    SceneObject& canvas = SceneObject::Create("Menu");

    Menu() {
        UiScreen::SetSize({kWidth, kHeight});
        canvas.Add<Canvas>();
        // One pixel of width is enough, since Scenery ignores x.
        AddFill(canvas, "Backdrop").Add<RawImage>().texture = Picture(1, 64, Scenery);
        SceneObject& bar = MakePanel(canvas, "Top Bar", {0, 96});
        RectTransform& barRect = *bar.Get<RectTransform>();
        // Anchored to both top corners with the pivot on its upper edge, the bar spans the window.
        // The 0 in its size is then width added to that span, and 96 is its height.
        barRect.anchorMin = {0, 1};
        barRect.anchorMax = {1, 1};
        barRect.pivot = {0.5f, 1};
        barRect.SetAnchoredPosition({});
        Text& title = AddLabel(bar, "Title", "DRAVELIN", kTitleText, kText, TextAlign::Left, kTitleFont);
        title.GetRect().Stretch(kMargin, 0, 0, 0);
        SceneObject& tag = MakePriceTag(bar, "Wallet", Currency::Cash, 25000);
        tag.Get<RectTransform>()->Place({1, 0.5f}, {-kMargin, 0}, {240, 51});
        MakeButton(canvas, "Race", "RACE", ButtonStyle::Main, icon::kChevronRight, {440, 120})
            .Object()
            .Get<RectTransform>()
            ->Place({1, 0}, {-kMargin, kMargin}, {440, 120});
        screens::MakePricePopup(canvas);
        screens::MakeInfoDisplayer(canvas);
        screens::MakeDialogBox(canvas);
        screens::MakeWaitingPopup(SceneObject::Create("Waiting"));
        RunFrames(2);
    }
};

// Leaves the picture in gl, so a pixel check belongs after the Shoot of the popup it is about.
void Shoot(OffscreenContext& gl, const std::string& name) {
    RunFrames(30);  // Past the opening.
    gl.Clear(kBlack);
    RenderHooks::DrawOverlay.Raise();
    if (const char* folder = std::getenv("DRAVELIN_TEST_SHOTS")) gl.WritePng(std::string(folder) + "/" + name);
}

// Window pixels of the centre of a control, as drawn.
Vec2 CentreOf(std::string_view label) {
    // A label that is not found gives (-1, -1), a point outside the window.
    const std::optional<ScreenItem> item = ScreenReader::Find(label);
    return item ? item->Center() : Vec2{-1, -1};
}

// Alpha is not compared. A tolerance of 0.06 is about 15 of 255 steps in each channel.
bool Near(Color drawn, Color expected) {
    return std::abs(drawn.r - expected.r) < 0.06f && std::abs(drawn.g - expected.g) < 0.06f &&
           std::abs(drawn.b - expected.b) < 0.06f;
}

// Every text and control of the popup lies on screen, uncovered, and not over another.
void ExpectTidy(std::string_view popupName) {
    std::vector<ScreenItem> items;
    // Covered items are skipped, so the menu's labels behind a popup do not count against it.
    for (const ScreenItem& item : ScreenReader::Items()) {
        if (item.covered || item.label.empty()) continue;  // Icons have no words to overlap.
        EXPECT_TRUE(item.onScreen) << popupName << ": " << item.label;
        items.push_back(item);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            const bool labelOfControl = items[i].kind != items[j].kind;
            if (labelOfControl) continue;  // A control's own label lies inside it.
            // There is no tolerance here: labels that share any area at all fail.
            EXPECT_TRUE(items[i].rect.Intersect(items[j].rect).IsEmpty())
                << popupName << ": " << items[i].label << " over " << items[j].label;
        }
    }
}

TEST(PopupsLook, EachPopupDrawsOverTheMenu) {
    OffscreenContext gl(kWidth, kHeight);
    Menu menu;
    PopupController& price = *PopupController::Instance();
    ZD_UIInfoDisplayer& info = *ZD_UIInfoDisplayer::Instance();
    Tavrin::DialogBox& dialog = *FindFirst<Tavrin::DialogBox>(Search::WithInactive);
    WaitingPopup& waiting = *WaitingPopup::Instance();

    price.ShowPopup(120, 48500, {menu.canvas, [] {}}, {menu.canvas, [] {}}, true);
    Shoot(gl, "popup_price_car.png");
    // 60 pixels left of the centre is meant to miss the letters and read the button's fill.
    EXPECT_TRUE(
        Near(gl.PixelAt(static_cast<int>(CentreOf("BUY").x) - 60, static_cast<int>(CentreOf("BUY").y)), kAccent));
    // The menu behind is dimmed: its top bar's sky is darker than it is drawn plainly.
    EXPECT_LT(gl.PixelAt(kWidth / 2, kHeight / 2 + 250).b, 0.5f);
    ExpectTidy("price");

    // Refills the price popup while it is still open, this time with a picture and a single
    // answer.
    price.ShowPopup(0, 3200, Picture(96, 96, Rim), {menu.canvas, [] {}});
    Shoot(gl, "popup_price_item.png");
    // The rim covers the placeholder: its grey spokes, not the frame's dark fill, lie at the centre of the frame.
    const Vec2 frame = price.popupDefaultIcon->Get<RectTransform>()->ScreenRect().Center();
    // To the right of the centre lies the spoke at angle 0. A spoke's red runs from 0xAE to 0xE9,
    // about 0.68 to 0.91, while the gaps have 0x2A, about 0.16, so 0.5 tells them apart.
    EXPECT_GT(gl.PixelAt(static_cast<int>(frame.x) + 30, static_cast<int>(frame.y)).r, 0.5f);
    ExpectTidy("price with a picture");
    // Closed before the next popup is shown, or its words would be judged along with that one's.
    price.ConfirmNo();

    // Empty texts are enough, since this type shows words of its own.
    info.ShowInfo({}, {}, ZD_UIInfoDisplayer::InfoType::NotEnoughMoney);
    Shoot(gl, "popup_not_enough_money.png");
    ExpectTidy("not enough money");
    info.CloseInfo();

    dialog.Show({menu.canvas, [] {}}, {menu.canvas, [] {}}, nullptr,
                "Leave the race? The cash you earned on this run is kept.");
    Shoot(gl, "popup_dialog.png");
    ExpectTidy("dialog");
    dialog.Hide();

    waiting.ShowHidePopup(true);
    Shoot(gl, "popup_busy.png");
    ExpectTidy("busy");
}

TEST(PopupsLook, TheAccountNoticesAreTidy) {
    OffscreenContext gl(kWidth, kHeight);
    Menu menu;
    PlayerManager& players = SceneObject::Create("Online Services").Add<PlayerManager>();
    screens::MakeAccountNotices(SceneObject::Create("Account Notices"), players);
    RunFrames(1);
    players.banlandinPaneli->SetActive(true);
    Shoot(gl, "popup_account_banned.png");
    ExpectTidy("ban");
    // Hidden again so that the two notices are not drawn together.
    players.banlandinPaneli->SetActive(false);

    // No panel is activated by hand this time: the ban type and its end date are set, and the
    // frames in Shoot do the rest.
    Database::Instance().SetBanType(BannedPanel::kTimedBan);
    players.bannedPanel->SetBanEndDate(*DateTime::Parse("2027-01-04T12:00:00Z"));
    Shoot(gl, "popup_account_timed_ban.png");
    ExpectTidy("timed ban");
}

// A short question leaves no empty band above the buttons; a long one makes the panel taller, and every line stays in.
TEST(PopupsLook, TheQuestionPanelFitsItsMessage) {
    Menu menu;
    Tavrin::DialogBox& dialog = *FindFirst<Tavrin::DialogBox>(Search::WithInactive);
    // Shows one message, checks that it fits, and returns the height of the panel around it, so
    // that two messages can be compared.
    const auto shown = [&](const char* message) {
        dialog.Show({menu.canvas, [] {}}, {menu.canvas, [] {}}, nullptr, message);
        RunFrames(2);
        Text& text = *dialog.Message;
        const Vec2 room = text.GetRect().Size();
        // The needed height is measured at the width the text really has, so wrapped lines count.
        // The extra 1 leaves room for rounding.
        EXPECT_LE(text.PreferredSize(room.x).y, room.y + 1) << message;
        return dialog.Message->Object().Parent()->Get<RectTransform>()->Size().y;
    };
    const float shortPanel = shown("Leave the showroom?");
    const float longPanel = shown(
        "Leave the race? The cash you earned on this run is kept, but the run's score does not count for this week's "
        "board, and a unit of fuel is spent when the next race starts.");
    EXPECT_LT(shortPanel, longPanel);
    // Being lower than the long panel is not enough, as both could be too tall; this sets a limit
    // of its own.
    EXPECT_LT(shortPanel, 400);
}

TEST(PopupsLook, NothingLeavesTheScreenFromFourByThreeToUltraWide) {
    Menu menu;
    // Large amounts on both lines make the content wide. The popup is opened once and stays up
    // while the window changes, so its layout has to follow each new size.
    PopupController::Instance()->ShowPopup(99999, 9999999, {menu.canvas, [] {}}, true);
    for (const Vec2 window : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2560, 1080}}) {
        UiScreen::SetSize(window);
        RunFrames(30);
        ExpectTidy("price");
    }
}

}  // namespace
}  // namespace dravelin::test
