/*
 * Builds the showroom's interface on one canvas and hands its working parts to the
 * ZD_MainMenuHandler that drives it. MakeShowroomScreens lays down a drag surface, then the car
 * selection, the race set-up, the loading screen and the balances. Button presses call the
 * handler, which also switches between the car and race menus. Place and mode go to it as cards
 * are turned on, and once more when a race is started. The lambdas hold a Ref and test it when
 * they run, so a press does nothing once its target is gone.
 */
#include "content/screens/showroom/showroom_screen.h"

#include "content/screens/kit/button.h"
#include "content/screens/kit/card_strip.h"
#include "content/screens/kit/panel.h"
#include "content/screens/kit/parts.h"
#include "content/screens/kit/slider.h"
#include "content/screens/kit/tab_strip.h"
#include "content/screens/menus/menu_panels.h"
#include "content/screens/showroom/car_strip.h"
#include "content/screens/showroom/place_pictures.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/lookup.h"
#include "engine/ui/canvas.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/pointer_events.h"
#include "game/account/network_connection_status.h"
#include "game/common/dialog_box.h"
#include "game/front/gold_currency_handler.h"
#include "game/garage/showroom_camera.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr float kStripHeight = 160;
constexpr Vec2 kBuySize = kCarActionSize;
constexpr Vec2 kArrowSize{104, 152};
// Level with the car, beside the menu's column down the left edge, and as far in from the right.
constexpr float kArrowRise = 60;
constexpr float kArrowGap = 24;
constexpr Vec2 kBalanceSize{520, kControlHeight};
// The race set-up lies in one low band under the car: the places, the modes, then the two ways to start.
constexpr float kSetupHeight = 280;
constexpr float kSetupPadding = 28;
constexpr Vec2 kPlaceCard{200, 160};
constexpr Vec2 kModeCard{160, 160};
constexpr float kCardSpacing = 12;  // As the card strip spaces them.
constexpr float kCardLabelHeight = 48;
constexpr float kChoiceCaptionHeight = 32;
constexpr float kChoiceCaptionGap = 8;
constexpr float kChoiceGap = 40;
constexpr Vec2 kStartSize{380, 120};
constexpr Vec2 kOnlineSize{380, kControlHeight};
constexpr const char* kChevronLeft = "\xEE\x97\x8B";  // U+E5CB
constexpr const char* kFlag = "\xEE\x85\x93";         // U+E153
constexpr const char* kGroup = "\xEE\x9F\xAF";        // U+E7EF
// The index in this list is the mode number given to SelectMode and read back from the
// preferences. The icons and the score fields in MakeRaceSetup follow the same order, so a new
// mode has to be added to all three.
constexpr const char* kModeLabels[] = {"ONE WAY", "TWO WAY", "TIME", "BOMB"};
// What each mode is about: the road one way, both ways, the clock, the fuse.
constexpr const char* kModeIcons[] = {"\xEE\x97\x98", "\xEE\xA3\x95", "\xEE\x90\xA5", "\xEE\xA0\x8E"};
constexpr float kModeIcon = 40;
constexpr float kScoreHeight = 60;
constexpr float kModeIconTop = 4;  // From the card's top.
constexpr float kScoreBottom = 2;  // From the card's bottom.

// For presses that come down to one handler method; those that take several steps or a check use
// lambdas instead.
template <class Method>
Action Call(ZD_MainMenuHandler& handler, Method method) {
    return Bind(&handler, method);
}

void MakeDragSurface(SceneObject& canvas) {
    SceneObject& surface = AddFill(canvas, "Drag Surface");
    // The transparent image gives the pointer something to hit over the whole canvas; the drag's
    // movement is then passed on to the drag component.
    AddImage(surface, kTransparent);
    ZD_UIMobileDrag& drag = surface.Add<ZD_UIMobileDrag>();
    PointerEvents& events = surface.Add<PointerEvents>();
    events.drag.AddPersistentListener([target = Ref<ZD_UIMobileDrag>(&drag)](PointerEventData& event) {
        if (target) target->OnDrag(event.delta);
    });
}

void AddBalance(SceneObject& row, std::string name, const char* glyph, Color color, CurrencyType type) {
    SceneObject& line = row.AddChild(std::move(name));
    // Two of these lines share the balance box, so each takes half its width less a gap.
    line.Add<RectTransform>().sizeDelta = {kBalanceSize.x / 2 - kGap, kControlHeight};
    LayoutGroup& layout = line.Add<LayoutGroup>();
    layout.kind = LayoutGroup::Kind::Row;
    layout.spacing = 8;
    layout.childAlignment = TextAlign::Left;
    AddIcon(line, glyph, kIconSize, color);
    Text& amount = AddLabel(line, "Amount", "00", kButtonText, color, TextAlign::Left, kTitleFont);
    amount.GetRect().Place({0.5f, 0.5f}, {}, {kBalanceSize.x / 2 - kIconSize - 3 * kGap, kControlHeight});
    // The component sits on the amount's own object and is told which currency it stands for and
    // which text to write; "00" is only the text to begin with.
    GoldCurrencyHandler& balance = amount.Object().Add<GoldCurrencyHandler>();
    balance.curencyType = type;
    balance.currencyText = &amount;
}

void MakeBalances(SceneObject& canvas) {
    SceneObject& box = AddBox(canvas, "Balances", kBalanceSize);
    box.Get<RectTransform>()->Place({1, 1}, {-kMargin, -kMargin}, kBalanceSize);
    AddImage(box, kPanel, kRadius).raycastTarget = false;
    SceneObject& row = AddFill(box, "Row");
    LayoutGroup& layout = row.Add<LayoutGroup>();
    layout.kind = LayoutGroup::Kind::Row;
    layout.paddingLeft = 24;
    layout.spacing = kGap;
    layout.childAlignment = TextAlign::Left;
    AddBalance(row, "Gold", icon::kGold, kGold, CurrencyType::gold);
    AddBalance(row, "Cash", icon::kCash, kCash, CurrencyType::cash);
}

// Asks before the game closes; Esc on the showroom asks too.
void MakeQuitButton(SceneObject& menu, ZD_MainMenuHandler& handler) {
    Button& quit = MakeBackButton(menu, "QUIT");
    quit.Object().SetName("Quit");
    quit.onClick.AddPersistentListener([handler = Ref<ZD_MainMenuHandler>(&handler)] {
        if (!handler) return;
        // A dialog that is not showing may be inactive. A search that left those out could miss
        // it, and the press would then close the game without asking.
        const Ref<Tavrin::DialogBox> dialog = FindFirst<Tavrin::DialogBox>(Search::WithInactive);
        if (!dialog) {
            // With no dialog in the scene the button still has to work, so it quits at once.
            handler->QuitGame();
            return;
        }
        // QuitGame is handed to the dialog and not called here, so the game closes only if the
        // dialog runs it.
        dialog->Show(ScreenAction(handler.Get(), &ZD_MainMenuHandler::QuitGame), nullptr, nullptr,
                     "Leave the showroom and close the game?");
    });
}

// Builds the menu for browsing and buying cars, storing each part the handler needs in its fields
// along the way. It runs before MakeRaceSetup, so the handler's race menu is not yet set while
// this code runs.
void MakeCarSelection(SceneObject& canvas, ZD_MainMenuHandler& handler) {
    SceneObject& menu = AddFill(canvas, "Car Selection");
    handler.carSelectionMenu = &menu;
    MakeQuitButton(menu, handler);

    Text& name = AddLabel(menu, "Car Name", "", kBigNumber, kText, TextAlign::Center, kTitleFont);
    name.GetRect().Place({0.5f, 1}, {0, -kMargin + 4}, {760, 96});
    name.bestFit = true;
    handler.vehicleNameText = &name;

    SceneObject& owned = menu.AddChild("Owned");
    owned.Add<RectTransform>().Place({0.5f, 1}, {0, -kMargin - 96}, {360, 44});
    LayoutGroup& ownedRow = owned.Add<LayoutGroup>();
    ownedRow.kind = LayoutGroup::Kind::Row;
    ownedRow.spacing = 8;
    ownedRow.childAlignment = TextAlign::Center;
    AddIcon(owned, icon::kCheck, 32, kCash);
    Text& ownedText = AddLabel(owned, "Label", "IN YOUR GARAGE", kSmallText, kMuted);
    // The label is made as wide as its text, plus 4, so that the tick and the words are centred as
    // a pair and not pushed apart by empty space.
    ownedText.GetRect().Place({0.5f, 0.5f}, {}, {ownedText.PreferredSize().x + 4, 44});
    // Whatever its name suggests, this field refers to the badge that marks a car as owned.
    handler.modCarPanel = &owned;

    Button& previous = MakeIconButton(menu, "Previous Car", kChevronLeft, "", kArrowSize);
    // Measured from the right end of the menu entries, so that the left arrow clears them. The
    // right arrow takes the same inset, which keeps the pair even about the middle of the screen.
    const float arrowInset = MenuEntriesRight() + kArrowGap;
    previous.Object().Get<RectTransform>()->Place({0, 0.5f}, {arrowInset, kArrowRise}, kArrowSize);
    previous.onClick.AddPersistentListener(Call(handler, &ZD_MainMenuHandler::NegativeCarIndex));
    previous.Object().Add<KeyShortcut>().key = "left";
    Button& next = MakeIconButton(menu, "Next Car", icon::kChevronRight, "", kArrowSize);
    next.Object().Get<RectTransform>()->Place({1, 0.5f}, {-arrowInset, kArrowRise}, kArrowSize);
    next.onClick.AddPersistentListener(Call(handler, &ZD_MainMenuHandler::PositiveCarIndex));
    next.Object().Add<KeyShortcut>().key = "right";

    // The height of the car's actions is a shared constant, while the strip's height belongs to
    // this screen. The check stops the build if either changes without the other, before the
    // buttons can run into the strip.
    static_assert(kCarActionBottom == kMargin + kStripHeight + 24, "the car's actions stand over the strip");
    const float actionBottom = kCarActionBottom;
    Button& buy = MakeButton(menu, "Buy Car", "BUY FOR\n0,000,000", ButtonStyle::Main, nullptr, kBuySize);
    buy.Object().Get<RectTransform>()->Place({1, 0}, {-kMargin, actionBottom}, kBuySize);
    buy.onClick.AddPersistentListener(Call(handler, &ZD_MainMenuHandler::ShowBuyConfirmPanel));
    handler.buyCarButton = &buy.Object();
    // The price parts are found by the child names that MakeButton gives, "Content" and "Label".
    // If "Content" were renamed there, this block would be skipped and the handler's price fields
    // would stay unset.
    if (const Ref<SceneObject> row = buy.Object().FindChild("Content")) {
        handler.priceLabel = row->FindChild("Label")->Get<Text>();
        handler.priceLabel->lineSpacing = 0.9f;
        // The price's currency leads the label.
        AddIcon(*row, icon::kGold, kIconSize * 1.2f, kText).Object().SetName("Gold Price");
        AddIcon(*row, icon::kCash, kIconSize * 1.2f, kText).Object().SetName("Cash Price");
        handler.goldPrice = row->FindChild("Gold Price");
        handler.cashPrice = row->FindChild("Cash Price");
        // Both icons were added after the label, so they are moved to the front of the row: gold
        // first, cash second, the label after them.
        handler.goldPrice->SetSiblingIndex(0);
        handler.cashPrice->SetSiblingIndex(1);
    }

    Button& select = MakeButton(menu, "Select Car", "SELECT", ButtonStyle::Main, icon::kChevronRight, kBuySize);
    // Takes the same place and size as the buy button. The two are alternatives, and the handler
    // holds both so that it can show the one that fits the car.
    select.Object().Get<RectTransform>()->Place({1, 0}, {-kMargin, actionBottom}, kBuySize);
    select.Object().Add<KeyShortcut>().key = "return";
    handler.selectCarButton = &select.Object();
    // The car is selected first, then the race menu opens. That menu is read from the handler at
    // the time of the press, since MakeRaceSetup has yet to assign it when this listener is made.
    select.onClick.AddPersistentListener([handler = Ref<ZD_MainMenuHandler>(&handler)] {
        if (!handler) return;
        handler->SelectCar();
        handler->EnableMenu(handler->sceneSelectionMenu.Get());
    });

    MenuCarSelectionUI& strip = MakeCarStrip(menu, {Canvas::kReferenceWidth - 2 * kMargin, kStripHeight});
    strip.Object().Get<RectTransform>()->Place({0.5f, 0}, {0, kMargin},
                                               {Canvas::kReferenceWidth - 2 * kMargin, kStripHeight});
    // Browsing by the arrows moves the strip's selection with the car, as a tap on its tile does.
    for (Button* arrow : {&previous, &next}) {
        // Added after the listeners that step the car, and relies on running after them: carIndex
        // must already be the new car, or the strip would follow the one just left.
        arrow->onClick.AddPersistentListener(
            [handler = Ref<ZD_MainMenuHandler>(&handler), strip = Ref<MenuCarSelectionUI>(&strip)] {
                if (handler && strip) FollowShownCar(*strip, handler->carIndex);
            });
    }
}

// Opens on the place and mode raced last, with the best scores up to date.
class RaceSetupMemory : public Component {
public:
    Ref<ZD_MainMenuHandler> handler;
    std::vector<Ref<Toggle>> places, modes;

protected:
    void OnEnable() override {
        // The component is added to the menu before its handler and lists are assigned. Should it
        // be enabled in between, the check and the empty lists make this do nothing.
        if (handler) handler->BestScores();
        const std::string scene = PlainPrefs().GetString(ZD_MainMenuHandler::kSelectedScene, "");
        // Toggle and scene are matched by position. A saved scene that is empty or not in the list
        // turns no card on, which leaves the places as they were.
        for (size_t i = 0; i < places.size(); ++i)
            if (places[i] && scene == kRaceScenes[i]) places[i]->SetIsOn(true);
        const int mode = PlainPrefs().GetInt(ZD_MainMenuHandler::kSelectedModeIndex, 0);
        // The stored number may lie outside the list, so it is checked before use. With nothing
        // stored it is 0, the first mode.
        if (mode >= 0 && mode < static_cast<int>(modes.size()) && modes[static_cast<size_t>(mode)])
            modes[static_cast<size_t>(mode)]->SetIsOn(true);
    }
};

float StripWidth(size_t cards, Vec2 cardSize) {
    // The last card has no spacing after it: three place cards take 3 * 212 - 12 = 624, and four
    // mode cards 4 * 172 - 12 = 676.
    return static_cast<float>(cards) * (cardSize.x + kCardSpacing) - kCardSpacing;
}

// A caption over a row of cards, in a column of the panel that starts `left` from its left edge.
CardStrip AddChoice(SceneObject& panel, float left, std::string name, std::string caption,
                    const std::vector<std::string>& labels, Vec2 cardSize) {
    // The column is as wide as its cards and 32 + 8 + 160 = 200 high, which fits the 224 left
    // between the panel's paddings.
    const Vec2 size{StripWidth(labels.size(), cardSize), kChoiceCaptionHeight + kChoiceCaptionGap + cardSize.y};
    SceneObject& column = panel.AddChild(name + " Choice");
    column.Add<RectTransform>().Place({0, 0.5f}, {left, 0}, size);
    LayoutGroup& layout = column.Add<LayoutGroup>();
    layout.spacing = kChoiceCaptionGap;
    layout.childAlignment = TextAlign::TopLeft;
    Text& label = AddLabel(column, name + " Caption", std::move(caption), kSmallText, kMuted, TextAlign::Left);
    label.GetRect().Place({0.5f, 0.5f}, {}, {size.x, kChoiceCaptionHeight});
    return MakeCardStrip(column, name, labels, cardSize, kCardLabelHeight);
}

// The race's place, each with a picture, and its mode, each with its best score, along the bottom under the car; the
// start beside them.
void MakeRaceSetup(SceneObject& canvas, ZD_MainMenuHandler& handler) {
    SceneObject& menu = AddFill(canvas, "Race Setup");
    handler.sceneSelectionMenu = &menu;
    Button& back = MakeBackButton(menu);
    // The menu to return to is looked up in the handler when the button is pressed, as the select
    // button does for the way here.
    back.onClick.AddPersistentListener([handler = Ref<ZD_MainMenuHandler>(&handler)] {
        if (handler) handler->EnableMenu(handler->carSelectionMenu.Get());
    });
    Text& title = AddLabel(menu, "Title", "CHOOSE YOUR RACE", kBigNumber, kText, TextAlign::Center, kTitleFont);
    title.GetRect().Place({0.5f, 1}, {0, -kMargin + 4}, {900, 96});

    const Vec2 size{Canvas::kReferenceWidth - 2 * kMargin, kSetupHeight};
    SceneObject& panel = MakePanel(menu, "Race Panel", size);
    panel.Get<RectTransform>()->Place({0.5f, 0}, {0, kMargin}, size);
    const std::vector<std::string> placeLabels{std::begin(kRaceSceneLabels), std::end(kRaceSceneLabels)};
    const std::vector<std::string> modeLabels{std::begin(kModeLabels), std::end(kModeLabels)};
    const CardStrip places = AddChoice(panel, kSetupPadding, "Place", "PLACE", placeLabels, kPlaceCard);
    // The modes begin one gap after the last place card: with three places, at 28 + 624 + 40 =
    // 692.
    const float modesLeft = kSetupPadding + StripWidth(placeLabels.size(), kPlaceCard) + kChoiceGap;
    const CardStrip modes = AddChoice(panel, modesLeft, "Mode", "MODE", modeLabels, kModeCard);
    for (size_t i = 0; i < places.tabs.size(); ++i) {
        RawImage& picture = places.contents[i]->Add<RawImage>();
        // The card's index is cast straight to a RacePlace, so the scene list, its labels and that
        // enum must name the places in the same order; otherwise a card would show one place and
        // start another.
        picture.texture = PlacePictures::Of(static_cast<RacePlace>(i));
        picture.cornerRadius = kRadius - 4;
        picture.raycastTarget = false;
        places.tabs[i]->onValueChanged.AddPersistentListener([handler = Ref<ZD_MainMenuHandler>(&handler), i](bool on) {
            // Choosing a card also turns another off, and that change arrives here too; only the
            // card turned on may set the scene.
            if (on && handler) handler->SelectScene(kRaceScenes[i]);
        });
    }
    // These fields stand in the order of the mode cards, as the loop below stores each card's
    // score text by index.
    Ref<Text>* scores[] = {&handler.bestScoreOneWay, &handler.bestScoreTwoWay, &handler.bestScoreTimeLeft,
                           &handler.bestScoreBomb};
    for (size_t i = 0; i < modes.tabs.size(); ++i) {
        SceneObject& content = *modes.contents[i];
        const Vec2 room = content.Get<RectTransform>()->sizeDelta;
        Text& glyph = AddIcon(content, kModeIcons[i], kModeIcon, kAccent);
        glyph.GetRect().Place({0.5f, 1}, {0, -kModeIconTop}, {kModeIcon, kModeIcon});
        glyph.raycastTarget = false;
        // The mode's name under its sign, the best score below: the card reads as what it is first.
        if (const Ref<SceneObject> name = modes.tabs[i]->Object().FindChild("Label")) {
            // Moves the name from the foot of the card to just below the icon, which frees the
            // band at the bottom for the score.
            name->Get<RectTransform>()->Place({0.5f, 1}, {0, -kOutline - kModeIconTop - kModeIcon},
                                              {kModeCard.x, kCardLabelHeight});
        }
        Text& score = AddLabel(content, "Best Score", "BEST SCORE\n0", kSmallText, kMuted);
        // The offset is 2 - 48 = -46: it reaches below the content area into the label band, so
        // that the score ends 2 units above the card's bottom.
        score.GetRect().Place({0.5f, 0}, {0, kScoreBottom - kCardLabelHeight}, {room.x, kScoreHeight});
        score.raycastTarget = false;
        *scores[i] = &score;
        modes.tabs[i]->onValueChanged.AddPersistentListener([handler = Ref<ZD_MainMenuHandler>(&handler), i](bool on) {
            if (on && handler) handler->SelectMode(static_cast<int>(i));
        });
    }
    RaceSetupMemory& memory = menu.Add<RaceSetupMemory>();
    memory.handler = &handler;
    memory.places = places.tabs;
    memory.modes = modes.tabs;

    Button& start = MakeButton(panel, "Start Race", "START RACE", ButtonStyle::Main, kFlag, kStartSize);
    start.Object().Get<RectTransform>()->Place({1, 0}, {-kSetupPadding, kSetupPadding}, kStartSize);
    start.Object().Add<KeyShortcut>().key = "return";
    // The choice on screen is the one raced, whether or not the player changed a card.
    const auto takeChoice = [places, modes](ZD_MainMenuHandler& chooser) {
        for (size_t i = 0; i < places.tabs.size(); ++i) {
            if (places.tabs[i] && places.tabs[i]->IsOn()) chooser.SelectScene(kRaceScenes[i]);
        }
        for (size_t i = 0; i < modes.tabs.size(); ++i) {
            if (modes.tabs[i] && modes.tabs[i]->IsOn()) chooser.SelectMode(static_cast<int>(i));
        }
    };
    start.onClick.AddPersistentListener([handler = Ref<ZD_MainMenuHandler>(&handler), takeChoice] {
        if (!handler) return;
        // The handler must have the place and mode before the race starts, as StartRace is given
        // neither.
        takeChoice(*handler);
        handler->StartRace();
    });

    // Against another driver: the same choice, raced from the online lobby.
    Button& online = MakeButton(panel, "Online Race", "ONLINE", ButtonStyle::Secondary, kGroup, kOnlineSize);
    online.Object().Get<RectTransform>()->Place({1, 1}, {-kSetupPadding, -kSetupPadding}, kOnlineSize);
    // On the panel's own dark a raised button would vanish; a ring shows where it is.
    UiImage& ring = AddImage(AddFill(online.Object(), "Outline"), kMuted, kRadius);
    ring.border = 2;
    ring.raycastTarget = false;
    // The lobby opens from a button of its own, which the network gate presses once the game may go online.
    SceneObject& lobbyDoor = panel.AddChild("Open Lobby");
    // Inactive, so the player never presses it; it exists for its onClick alone, which is run from
    // code.
    lobbyDoor.SetActive(false);
    Button& openLobby = lobbyDoor.Add<Button>();
    openLobby.onClick.AddPersistentListener([handler = Ref<ZD_MainMenuHandler>(&handler), takeChoice] {
        if (!handler) return;
        // Place, mode and car are all settled before multiplayer is switched on, so the lobby
        // opens with the choice complete.
        takeChoice(*handler);
        handler->SelectCar();
        handler->SetMultiplayer(true);
    });
    online.onClick.AddPersistentListener([door = Ref<Button>(&openLobby)] {
        if (!door) return;
        // The gate is handed the hidden button so that it can press it when its check allows. With
        // no gate in the game, the button is pressed here directly.
        if (const Ref<NetworkConnectionStatus> gate = NetworkConnectionStatus::Instance()) {
            gate->CheckConnectionByButton(*door);
        } else {
            door->onClick.Invoke();
        }
    });
}

void MakeLoading(SceneObject& canvas, ZD_MainMenuHandler& handler) {
    SceneObject& loading = AddFill(canvas, "Loading");
    AddImage(loading, kDim);
    const Vec2 barSize{960, kControlHeight};
    Slider& bar = MakeSlider(loading, "Loading Bar", "LOADING", barSize);
    bar.Object().Get<RectTransform>()->Place({0.5f, 0}, {0, 160}, barSize);
    // A slider serves as the progress bar, so it must not answer to the player, and its handle is
    // hidden where it has one.
    bar.interactable = false;
    if (bar.handleRect) bar.handleRect->Object().SetActive(false);
    handler.loadingScreen = &loading;
    handler.loadingBar = &bar;
}

}  // namespace

// A scene that is not in the list is returned under its own name, so the caller gets some text for
// it in place of nothing.
std::string RaceSceneLabel(std::string_view scene) {
    for (std::size_t i = 0; i < std::size(kRaceScenes); ++i) {
        if (scene == kRaceScenes[i]) return kRaceSceneLabels[i];
    }
    return std::string(scene);
}

void MakeShowroomScreens(SceneObject& canvas, ZD_MainMenuHandler& handler) {
    // The drag surface spans the whole canvas, so it is added ahead of the menus, whose buttons
    // have to lie over it. The car selection comes before the race set-up, which its select button
    // looks up only when pressed.
    MakeDragSurface(canvas);
    MakeCarSelection(canvas, handler);
    MakeRaceSetup(canvas, handler);
    MakeLoading(canvas, handler);
    MakeBalances(canvas);
}

}  // namespace dravelin::screens
