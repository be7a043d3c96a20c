/*
 * Builds the leaderboard page: mode tabs on top, this week's board at the left, and the countdown
 * and last week's winners at the right. It makes the widgets and hands them to
 * LeaderboardUIController, which holds the texts, lists and line templates to fill, while a tab's
 * press goes to LeaderboardManager, which is given that controller. The controller therefore has
 * to exist before the manager is linked and before the panels are made. Lines are templates of a
 * fixed width, and the headings repeat the offsets of the cells under them, so the two have to
 * change together.
 */
#include "content/screens/boards/boards_screens.h"
#include "content/screens/kit/button.h"
#include "content/screens/kit/panel.h"
#include "content/screens/kit/parts.h"
#include "content/screens/kit/state_look.h"
#include "content/screens/menus/menu_panels.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "game/leaderboard/leaderboard_manager.h"
#include "game/leaderboard/leaderboard_ui_controller.h"

namespace dravelin::screens {

using namespace kit;

namespace {

// The band above the tabs, 96 high inside the margin and the gap, is left to the page's title.
constexpr float kTabsTop = kMargin + 96 + kGap;
constexpr Vec2 kTabSize{300, kControlHeight};
constexpr float kPanelsTop = kTabsTop + kControlHeight + 24;
constexpr float kPanelsHeight = 1080 - kPanelsTop - kMargin;
constexpr float kBoardWidth = 1100;
// What a 1920 wide screen leaves after both margins, the board and the 32 between the panels: 788
// less two margins.
constexpr float kWinnersWidth = 1920 - 2 * kMargin - kBoardWidth - 32;
constexpr float kInset = 32;
constexpr float kHeaderHeight = 56;
constexpr float kBoardLineHeight = 64;
constexpr float kWinnerLineHeight = 48;
constexpr float kWinnerSpacing = 4;
constexpr float kOwnPlaceHeight = 96;
// The list is inset on both sides, so a board line is 1100 - 2 * 32 = 1036 wide.
constexpr float kBoardLineWidth = kBoardWidth - 2 * kInset;
constexpr float kWinnerLineWidth = kWinnersWidth - 2 * kInset;
constexpr float kBarHeight = 6;
constexpr float kLineText = 30;
constexpr float kWinnerText = 26;

struct ModeTab {
    LeaderboardModeType mode;
    const char* label;
};
// The tabs stand in this order, and the strip takes its width from the number of entries: four at
// 300 make 1200.
constexpr ModeTab kTabs[] = {{LeaderboardModeType::OneWay, "ONE WAY"},
                             {LeaderboardModeType::TwoWay, "TWO WAY"},
                             {LeaderboardModeType::TimeAttack, "TIME ATTACK"},
                             {LeaderboardModeType::Bomb, "BOMB"}};

// A text of a line, from `left`, `width` wide.
Text& AddCell(SceneObject& line, std::string name, float left, float width, float height, float size, TextAlign align,
              Color color = kText) {
    // The text starts empty, to be filled by whoever holds the reference.
    Text& text = AddLabel(line, std::move(name), "", size, color, align);
    RectTransform& rect = text.GetRect();
    // Anchor and pivot both lie at the middle of the left edge, so `left` is the distance from the
    // line's start to the text's box, whatever the alignment inside it, and the cell is centred in
    // height.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0.5f};
    rect.sizeDelta = {width, height};
    rect.SetAnchoredPosition({left, 0});
    return text;
}

// Gives the template's root its rectangle and size, which both templates do before they add an
// image or cells to it.
SceneObject& AddLineRoot(SceneObject& root, Vec2 size) {
    RectTransform& rect = root.Add<RectTransform>();
    rect.sizeDelta = size;
    return root;
}

// One driver's line on this week's board. The template is a function static, so it is made at the
// first call and later calls return the same one.
TemplatePtr BoardLine() {
    static const TemplatePtr line = Template::Make("Board Line", [](SceneObject& root) {
        AddLineRoot(root, {kBoardLineWidth, kBoardLineHeight});
        AddImage(root, Color::Hex(0xFFFFFF, 0.03f), kRadius);
        LeaderboardPlayer& player = root.Add<LeaderboardPlayer>();
        player.normalCOlor = kText;
        player.isMineColor = kAccent;
        player.number = &AddCell(root, "Place", kGap, 100, kBoardLineHeight, kLineText, TextAlign::Left, kText);
        player.username = &AddCell(root, "Driver", 140, 620, kBoardLineHeight, kLineText, TextAlign::Left);
        // The box is 260 wide and ends a gap short of the line's end: it starts at 1036 - 260 -
        // kGap, and the right alignment lines up the last digits.
        player.score =
            &AddCell(root, "Score", kBoardLineWidth - 260 - kGap, 260, kBoardLineHeight, kLineText, TextAlign::Right);
        // A long name shrinks to stay inside its 620 units, but not below kSmallText.
        player.username->bestFit = true;
        player.username->minFontSize = kSmallText;
    });
    return line;
}

// A place that nobody took last week keeps its marks, faint, so that they read as a gap and not as a name.
class VacantWinnerLook : public Component {
public:
    // Set right after the component is added. The update does nothing while this or one of the two
    // texts is missing.
    Ref<LeaderboardWinner> winner;

private:
    // Runs late in the frame and compares the name with kNoName. A vacant line has both texts set
    // to the faint colour each frame. When a name replaces the dashes, the prize still carries
    // kVacant, so both texts go back to normalCOlor once; after that the prize no longer matches
    // and the line is left alone.
    void OnLateUpdate() override {
        if (!winner || !winner->username || !winner->giftCount) return;
        const bool vacant = winner->username->text == LeaderboardWinner::kNoName;
        const Color wanted = vacant ? kVacant : winner->normalCOlor;
        // Only the marks fade: a winner's name keeps the colour that the board gave it.
        if (vacant || winner->giftCount->color == kVacant) {
            winner->username->color = wanted;
            winner->giftCount->color = wanted;
        }
    }

    // Doubles as the mark of a faded line, so it must differ from the colours that the line gets
    // otherwise.
    static constexpr Color kVacant = Color::Hex(0x9AA4B2, 0.35f);
};

// One place of last week's table: rank, name, the prize's icon and its amount. Like the board's
// line it is made once and shared.
TemplatePtr WinnerLine() {
    static const TemplatePtr line = Template::Make("Winner Line", [](SceneObject& root) {
        AddLineRoot(root, {kWinnerLineWidth, kWinnerLineHeight});
        LeaderboardWinner& winner = root.Add<LeaderboardWinner>();
        winner.normalCOlor = kText;
        winner.isMineColor = kAccent;
        winner.rank = &AddCell(root, "Rank", 0, 56, kWinnerLineHeight, kWinnerText, TextAlign::Left);
        winner.username = &AddCell(root, "Winner", 64, 340, kWinnerLineHeight, kWinnerText, TextAlign::Left);
        winner.username->bestFit = true;
        winner.username->minFontSize = 22;
        winner.giftCount =
            &AddCell(root, "Prize", kWinnerLineWidth - 150, 150, kWinnerLineHeight, kWinnerText, TextAlign::Left);
        Text& glyph = AddIcon(root, icon::kGold, 36, kGold);
        RectTransform& rect = glyph.GetRect();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0.5f};
        rect.sizeDelta = {36, 36};
        // Places the icon from the right: the amount takes the last 150 units, then come 8 of
        // space and the icon's own 36.
        rect.SetAnchoredPosition({kWinnerLineWidth - 150 - 36 - 8, 0});
        winner.giftIcon = &glyph;
        // The icon is a text, so each "sprite" is a pair of a glyph and its colour.
        winner.goldSprite = {icon::kGold, kGold};
        winner.cashSprite = {icon::kCash, kCash};
        // The line starts as a vacant place: dashes in both texts and no icon. VacantWinnerLook
        // compares against this same kNoName, so any other placeholder would not fade.
        winner.username->text = LeaderboardWinner::kNoName;
        winner.giftCount->text = LeaderboardWinner::kNoGift;
        glyph.Object().SetActive(false);
        root.Add<VacantWinnerLook>().winner = &winner;
    });
    return line;
}

// A column that grows with its lines, inside a window that scrolls it.
SceneObject& MakeList(SceneObject& panel, std::string name, float top, float bottom, float spacing, bool scrolls) {
    // The view clips and the content inside it holds the lines. The returned object is the
    // content, which is where lines have to be added.
    SceneObject& view = AddFill(panel, std::move(name));
    view.Get<RectTransform>()->Stretch(kInset, bottom, kInset, top);
    AddImage(view, kTransparent);
    view.Add<RectMask>();
    SceneObject& content = view.AddChild("Lines");
    RectTransform& rect = content.Add<RectTransform>();
    // Pinned to the view's top edge and as wide as the view, with the pivot at the top, so added
    // lines extend it downwards and the first one stays in place.
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 1};
    rect.sizeDelta = {0, 0};
    LayoutGroup& column = content.Add<LayoutGroup>();
    column.kind = LayoutGroup::Kind::Column;
    column.spacing = spacing;
    // The height starts at 0 and follows the lines.
    column.fitContent = true;
    // Without scrolling, lines past the bottom edge are cut off by the mask and cannot be reached.
    if (scrolls) {
        ScrollRect& scroll = view.Add<ScrollRect>();
        scroll.vertical = true;
        scroll.horizontal = false;
        scroll.content = &rect;
    }
    return content;
}

// From under the tabs to the bottom margin, so that taller screens give the lists more room; the two columns stay
// together in the middle of wider ones.
void Column(SceneObject& panel, float side, float width) {
    // Half the width of both panels and the space between them. `side` is 0 for the left panel and
    // 1 for the right; used as the pivot, it puts the panel's outer edge at this distance from the
    // screen's middle.
    constexpr float kHalfSpan = (kBoardWidth + 32 + kWinnersWidth) / 2;
    RectTransform& rect = *panel.Get<RectTransform>();
    rect.anchorMin = {0.5f, 0};
    rect.anchorMax = {0.5f, 1};
    rect.pivot = {side, 1};
    // The anchors span the parent's full height, so the size is a difference: the parent's height
    // less the space above the panel and the margin below. At 1080 that gives kPanelsHeight.
    rect.sizeDelta = {width, -(kPanelsTop + kMargin)};
    rect.SetAnchoredPosition({side == 0 ? -kHalfSpan : kHalfSpan, -kPanelsTop});
}

void AddHeading(SceneObject& panel, std::string name, std::string text, float fromTop, float left, float width,
                TextAlign align = TextAlign::Left) {
    Text& heading = AddLabel(panel, std::move(name), std::move(text), kSmallText, kMuted, align);
    RectTransform& rect = heading.GetRect();
    // Measured from the panel's top left corner; y grows upwards, hence the negated offset below.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 1};
    rect.sizeDelta = {width, 40};
    rect.SetAnchoredPosition({left, -fromTop});
}

// Makes a tab for each mode and registers its label and bar with the controller under that mode,
// so the selected tab can be marked later.
void MakeTabs(SceneObject& page, LeaderboardUIController& view, LeaderboardManager& manager) {
    const Vec2 size{kTabSize.x * std::size(kTabs), kControlHeight};
    SceneObject& strip = AddBox(page, "Board Tabs", size);
    strip.Get<RectTransform>()->Place({0.5f, 1}, {0, -kTabsTop}, size);
    AddImage(strip, kPanel, kRadius);
    LayoutGroup& row = strip.Add<LayoutGroup>();
    row.kind = LayoutGroup::Kind::Row;
    row.spacing = 0;
    for (const ModeTab& tab : kTabs) {
        SceneObject& object = AddBox(strip, tab.label, kTabSize);
        UiImage& background = AddImage(object, kTransparent, kRadius);
        Button& button = object.Add<Button>();
        Text& label = AddLabel(object, "Label", tab.label, kButtonText, kMuted);
        SceneObject& bar = AddBox(object, "Selected", {kTabSize.x - 2 * kMargin, kBarHeight});
        bar.Get<RectTransform>()->Place({0.5f, 0}, {0, 10}, {kTabSize.x - 2 * kMargin, kBarHeight});
        AddImage(bar, kAccent, kBarHeight / 2);
        // No tab is marked while the page is built.
        bar.SetActive(false);
        StateLook& look = object.Add<StateLook>();
        look.background = &background;
        look.fill = {kTransparent, Color::Hex(0xFFFFFF, 0.06f), Color::Hex(0x000000, 0.2f), kTransparent};
        look.shrinkWhenPressed = false;
        view.headerModeDict[tab.mode] = {nullptr, &label, &bar};
        // The mode is copied into the listener, so each tab asks the manager for its own board.
        button.onClick.AddPersistentListener([manager = Ref<LeaderboardManager>(&manager), mode = tab.mode] {
            if (manager) manager->ChageModeUIListener(mode);
        });
    }
}

// The player's own line, fixed below the scrolling list so that it stays in sight. It starts
// hidden, and the controller holds the panel to show it.
void MakeOwnPlace(SceneObject& panel, LeaderboardUIController& view) {
    SceneObject& own = AddBox(panel, "My Position", {kBoardLineWidth, kOwnPlaceHeight});
    own.Get<RectTransform>()->Place({0.5f, 0}, {0, kInset - 8}, {kBoardLineWidth, kOwnPlaceHeight});
    AddImage(own, Color::Hex(0xF26F00, 0.16f), kRadius);
    view.myPosRow = &AddCell(own, "My Place", kGap, 110, kOwnPlaceHeight, kTitleText, TextAlign::Left, kAccent);
    view.myPosRow->font = kTitleFont;
    view.myPosUsername = &AddCell(own, "My Name", 140, 560, kOwnPlaceHeight, kLineText, TextAlign::Left);
    Text& caption = AddCell(own, "Caption", 140, 560, 40, kSmallText, TextAlign::Left, kMuted);
    caption.text = "YOUR PLACE THIS WEEK";
    // AddCell centres both texts, so they are moved apart here: the caption, 40 high and centred
    // 28 above the middle, reaches exactly the top of the 96 high row, and the name drops by 12.
    caption.GetRect().SetAnchoredPosition({140, 28});
    view.myPosUsername->GetRect().SetAnchoredPosition({140, -12});
    view.myPosScore = &AddCell(own, "My Score", kBoardLineWidth - 260 - kGap, 260, kOwnPlaceHeight, kTitleText,
                               TextAlign::Right, kAccent);
    view.myPosScore->font = kTitleFont;
    own.SetActive(false);
    view.myPosPanel = &own;
}

SceneObject& MakeBoardPanel(SceneObject& page, LeaderboardUIController& view) {
    SceneObject& panel = MakePanel(page, "This Week", {kBoardWidth, kPanelsHeight});
    Column(panel, 0, kBoardWidth);
    // Headings belong to the panel and cells to a line inside the list, so each offset is the
    // cell's plus kInset: DRIVER stands at 32 + 140 = 172.
    AddHeading(panel, "Place Heading", "PLACE", 24, kInset + kGap, 120);
    AddHeading(panel, "Driver Heading", "DRIVER", 24, kInset + 140, 400);
    AddHeading(panel, "Score Heading", "SCORE", 24, kBoardWidth - kInset - 260 - kGap, 260, TextAlign::Right);
    // The bottom inset keeps the list above the player's own line: that line's top is at 24 + 96 =
    // 120, and the list ends at 128 plus a gap.
    view.grid = &MakeList(panel, "Board", 24 + kHeaderHeight, kInset + kOwnPlaceHeight + kGap, 8, true);
    view.boardLine = BoardLine();

    // The three notes lie at the same spot, so two of them active at once would overlap. Loading
    // is the one that shows at first.
    Text& waiting = AddLabel(panel, "Loading", "LOADING THE BOARD...", kBodyText, kMuted);
    waiting.GetRect().Place({0.5f, 0.5f}, {0, 40}, {700, 60});
    view.waiting = &waiting.Object();
    Text& empty = AddLabel(panel, "Empty Board", "NO SCORES TO SHOW YET. SET ONE!", kBodyText, kMuted);
    empty.GetRect().Place({0.5f, 0.5f}, {0, 40}, {900, 60});
    empty.Object().SetActive(false);
    view.emptyBoard = &empty.Object();
    Text& unreachable =
        AddLabel(panel, "No Board", "THE BOARD DID NOT COME. TRY AGAIN IN A MOMENT.", kBodyText, kMuted);
    unreachable.GetRect().Place({0.5f, 0.5f}, {0, 40}, {900, 60});
    unreachable.Object().SetActive(false);
    view.unreachableBoard = &unreachable.Object();
    MakeOwnPlace(panel, view);
    return panel;
}

// A number with its unit: 92 for the right-aligned digits, 4 of space and 40 for the letter, 136
// in all. The callers step by 150, which leaves 14 between counters. Returns the number, since the
// unit does not change.
Text& AddCounter(SceneObject& row, std::string name, const char* unit, float left) {
    Text& number = AddCell(row, std::move(name), left, 92, 80, kBigNumber * 0.8f, TextAlign::Right);
    number.font = kTitleFont;
    number.text = "0";
    AddCell(row, std::string(unit) + " Unit", left + 96, 40, 80, kSmallText, TextAlign::Left, kMuted).text = unit;
    return number;
}

// Stacked from the top by fixed offsets: the countdown runs from 64 to 144, the winners' heading
// from 172 to 212, and the list starts at 212.
void MakeWinnersPanel(SceneObject& page, LeaderboardUIController& view) {
    SceneObject& panel = MakePanel(page, "Last Week", {kWinnersWidth, kPanelsHeight});
    Column(panel, 1, kWinnersWidth);
    AddHeading(panel, "Countdown Heading", "NEW WEEK IN", 24, kInset, 400);
    SceneObject& row = AddBox(panel, "Countdown", {kWinnerLineWidth, 80});
    row.Get<RectTransform>()->Place({0.5f, 1}, {0, -64}, {kWinnerLineWidth, 80});
    view.dayCount = &AddCounter(row, "Days", "D", 0);
    view.hourCount = &AddCounter(row, "Hours", "H", 150);
    view.minuteCount = &AddCounter(row, "Minutes", "M", 300);
    view.secondCount = &AddCounter(row, "Seconds", "S", 450);

    AddHeading(panel, "Winners Heading", "LAST WEEK'S WINNERS", 172, kInset, 400);
    view.winnersGrid = &MakeList(panel, "Winners", 212, kInset, kWinnerSpacing, false);
    // The template and the grid must both be set before the items are created from them below.
    view.winnerLine = WinnerLine();
    // Every place of last week's table stands from the start, with dashes where nobody won.
    view.CreateWinnerboardGridItems();
}

}  // namespace

SceneObject& MakeLeaderboard(SceneObject& canvas, ZD_MainMenuHandler& handler) {
    SceneObject& page = MakeMenuPage(canvas, handler, "Leaderboard", "LEADERBOARDS");
    page.SetActive(false);
    LeaderboardUIController& view = page.Add<LeaderboardUIController>();
    view.normalTextColor = kMuted;
    view.selectedTextColor = kText;
    LeaderboardManager& manager = page.Add<LeaderboardManager>();
    manager.uiManager = &view;
    MakeTabs(page, view, manager);
    MakeBoardPanel(page, view);
    MakeWinnersPanel(page, view);
    return page;
}

}  // namespace dravelin::screens
