/*
 * Builds the results shown when a run ends: a heading with the outcome, a column of result lines
 * and a row of buttons. AddRow makes each line and hands back its labels, which MakeResultsPanel
 * stores in ZD_UIGameOverPanel for that component to fill. The lines are also chained through
 * `last`, so the order of the AddRow calls decides both their place in the column and the order in
 * which they slide in. Whether rewarded videos exist is read once while building, and it settles
 * both the bonus line and the "Watch Ad" button.
 */
#include "content/screens/kit/parts.h"
#include "content/screens/popups/popup_parts.h"
#include "content/screens/race/race_screens.h"
#include "engine/ui/layout_group.h"
#include "game/common/ui_button_slide_animation.h"
#include "game/common/ui_count_animation.h"
#include "game/common/ui_key_enter.h"
#include "game/race/gameplay_handler.h"
#include "game/race/race_hooks.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr Vec2 kPanelSize{1100, 860};
constexpr float kTitleHeight = 64;
constexpr float kRowHeight = 64;
constexpr float kAmountWidth = 280;
// Caption, amount and money need 440 + 280 + 280 = 1000, so the row's width, 1100 - 2 * kMargin,
// must not fall below that or the columns overlap.
constexpr float kCaptionWidth = 440;
constexpr Vec2 kButtonSize{320, kControlHeight};

namespace glyph {
// A screen with a play sign: not the camera of the view button.
constexpr const char* kVideo = "\xEE\x98\xBA";   // U+E63A
constexpr const char* kReplay = "\xEE\x81\x82";  // U+E042
constexpr const char* kHome = "\xEE\xA2\x8A";    // U+E88A
}  // namespace glyph

// The labels of one line. The one that the line's Shows value leaves out stays null, so test it or
// know the kind before using it.
struct Row {
    Ref<Text> amount;
    Ref<Text> money;
};

// Which columns a line has: the score pays nothing itself, and the bonus and the total have no
// amount to show.
enum class Shows { Amount, AmountAndMoney, Money };

// One line of the results: what was done, how much of it, and what it paid. The lines slide in one after the other,
// each after `previous`, and the money counts up once its line is in place.
Row AddRow(SceneObject& column, std::string name, std::string caption, Shows shows,
           Ref<ZD_UIButtonSlideAnimation>& previous) {
    SceneObject& place = column.AddChild(std::move(name));
    place.Add<RectTransform>().sizeDelta = {kPanelSize.x - 2 * kMargin, kRowHeight};
    // The column places the row; the slide moves what is inside it.
    SceneObject& line = AddFill(place, "Slide");
    ZD_UIButtonSlideAnimation& slide = line.Add<ZD_UIButtonSlideAnimation>();
    // `previous` is read and then replaced by this line's slide, ready for the next call. It is
    // null for the first line, which therefore waits for no other.
    slide.playWhenThisEnds = previous;
    previous = slide;
    Text& label = AddLabel(line, "Caption", std::move(caption), kBodyText, kMuted, TextAlign::Left);
    label.GetRect().Place({0, 0.5f}, {0, 0}, {kCaptionWidth, kRowHeight});
    Row row;
    // Each test names the one kind that lacks the column, so AmountAndMoney passes both and gets
    // both labels.
    if (shows != Shows::Money) {
        Text& amount = AddLabel(line, "Amount", "0", kBodyText, kText, TextAlign::Right);
        // Starts where the caption ends, 440 from the left, while the money is placed from the
        // right edge.
        amount.GetRect().Place({0, 0.5f}, {kCaptionWidth, 0}, {kAmountWidth, kRowHeight});
        row.amount = &amount;
    }
    if (shows != Shows::Amount) {
        Text& money = AddLabel(line, "Money", "0", kBodyText, kCash, TextAlign::Right, kTitleFont);
        money.GetRect().Place({1, 0.5f}, {0, 0}, {kAmountWidth, kRowHeight});
        money.Object().Add<ZD_UICountAnimation>();
        row.money = &money;
    }
    return row;
}

}  // namespace

ZD_UIGameOverPanel& MakeResultsPanel(SceneObject& canvas) {
    SceneObject& root = AddFill(canvas, "Results");
    ZD_UIGameOverPanel& results = root.Add<ZD_UIGameOverPanel>();
    SceneObject& panel = AddPopupPanel(root, "Results Panel", kPanelSize);
    results.content = panel.Parent();

    Text& title = AddLabel(panel, "Title", "RESULTS", kTitleText, kText, TextAlign::Left, kTitleFont);
    title.GetRect().Place({0, 1}, {kMargin, -kMargin + 8}, {kPanelSize.x / 2, kTitleHeight});
    Text& outcome = AddLabel(panel, "Win Or Lose", {}, kTitleText, kGold, TextAlign::Right, kTitleFont);
    outcome.GetRect().Place({1, 1}, {-kMargin, -kMargin + 8}, {kPanelSize.x / 2 - kMargin, kTitleHeight});
    results.winOrLoseText = outcome;

    SceneObject& rows = panel.AddChild("Rows");
    // Tall enough for the seven lines there are with the video bonus, 7 * 64 = 448. Without it six
    // lines use 384, and the alignment to the top leaves the spare 64 below them.
    rows.Add<RectTransform>().Place({0.5f, 1}, {0, -kMargin - kTitleHeight - kGap},
                                    {kPanelSize.x - 2 * kMargin, 7 * kRowHeight});
    LayoutGroup& column = rows.Add<LayoutGroup>();
    column.kind = LayoutGroup::Kind::Column;
    column.childAlignment = TextAlign::Top;

    // Carries the chain from one AddRow call to the next. A line added without it would break the
    // sequence.
    Ref<ZD_UIButtonSlideAnimation> last;
    results.totalScore = AddRow(rows, "Score", "SCORE", Shows::Amount, last).amount;
    const Row distance = AddRow(rows, "Distance", "DISTANCE (KM)", Shows::AmountAndMoney, last);
    const Row nearMiss = AddRow(rows, "Near Misses", "NEAR MISSES", Shows::AmountAndMoney, last);
    const Row overspeed = AddRow(rows, "Overspeed", "OVERSPEED (S)", Shows::AmountAndMoney, last);
    const Row opposite = AddRow(rows, "Opposite Direction", "WRONG WAY (S)", Shows::AmountAndMoney, last);
    // A video bonus only where a video can be shown.
    const bool videos = static_cast<bool>(RaceHooks::showRewardedVideo);
    if (videos) {
        // A line of kind Money has its money label and the count animation on it, so both can be
        // used here without a test. The bonus stays a link in the slide chain, and the total then
        // waits for it.
        const Row bonus = AddRow(rows, "Video Bonus", "VIDEO BONUS", Shows::Money, last);
        // The bonus is written when a video pays, which may be while the lines still count.
        bonus.money->Object().Get<ZD_UICountAnimation>()->Destroy();
        results.adBonusText = bonus.money;
    }
    const Row total = AddRow(rows, "Total", "TOTAL EARNED", Shows::Money, last);
    results.totalDistance = distance.amount;
    results.totalDistanceMoney = distance.money;
    results.totalNearMiss = nearMiss.amount;
    results.totalNearMissMoney = nearMiss.money;
    results.totalOverspeed = overspeed.amount;
    results.totalOverspeedMoney = overspeed.money;
    results.totalOppositeDirection = opposite.amount;
    results.totalOppositeDirectionMoney = opposite.money;
    results.totalMoney = total.money;
    // Larger than the other lines, which use kBodyText. The label exists because the total is a
    // line of kind Money.
    results.totalMoney->fontSize = kTitleText;

    SceneObject& buttons = panel.AddChild("Buttons");
    buttons.Add<RectTransform>().Place({0.5f, 0}, {0, kMargin}, {kPanelSize.x - 2 * kMargin, kControlHeight});
    LayoutGroup& row = buttons.Add<LayoutGroup>();
    row.kind = LayoutGroup::Kind::Row;
    row.spacing = kGap;
    row.childAlignment = TextAlign::Right;
    // Uses the same flag as the bonus line, so the button and the line it pays into appear
    // together or not at all. Without videos adsButton is not set here.
    if (videos) {
        Button& ads =
            AddPopupButton(buttons, "Watch Ad", "EARN x2", ButtonStyle::Secondary, glyph::kVideo, kButtonSize);
        ads.onClick.AddPersistentListener(Bind(&results, &ZD_UIGameOverPanel::WatchADSButton));
        results.adsButton = ads;
    }
    Button& restart =
        AddPopupButton(buttons, "Restart", "RESTART", ButtonStyle::Secondary, glyph::kReplay, kButtonSize);
    // Finds the race when pressed instead of keeping it from build time. With no race in the scene
    // the press does nothing.
    restart.onClick.AddPersistentListener([] {
        if (const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance()) {
            race->GameOverRestartGameWatchADSButton();
        }
    });
    results.restartButton = restart.Object();
    // The main button, so it takes "Submit"; the key component added below gives the same button a
    // second input.
    Button& menu =
        AddPopupButton(buttons, "Main Menu", "MAIN MENU", ButtonStyle::Main, glyph::kHome, kButtonSize, "Submit");
    menu.onClick.AddPersistentListener([] {
        if (const Ref<ZD_GamePlayHandler> race = ZD_GamePlayHandler::Instance()) race->GameOverMainMenuWatchADSButton();
    });
    // The way back, which Esc takes as well.
    menu.Object().Add<ZD_UIKeyEnter>().inputName = "Cancel";

    // Hides the content and leaves the root active, so that the results component can show it when
    // the run is over.
    results.content->SetActive(false);
    return results;
}

}  // namespace dravelin::screens
