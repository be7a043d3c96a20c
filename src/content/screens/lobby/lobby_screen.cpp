/*
 * Builds the online lobby's pages into one hidden object and wires them to a single
 * ZD_PlexoLobbyManager. MakeLobbyScreen adds the manager first; each page builder then makes a
 * page with MakePage, stores its root and the widgets the manager works with in the manager's
 * fields, binds clicks to the manager's methods and, once the column is complete, sizes the panel
 * with FitToColumn. Room lines, player lines and name tags come from templates that
 * RegisterLobbyTemplates registers by name, and MakeLobbyScreen loads the two line templates, so
 * registration comes first.
 */
#include "content/screens/lobby/lobby_screen.h"

#include <algorithm>

#include "content/screens/kit/button.h"
#include "content/screens/kit/dialog.h"
#include "content/screens/kit/panel.h"
#include "content/screens/kit/parts.h"
#include "content/screens/kit/text_field.h"
#include "content/screens/showroom/showroom_screen.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/layout_group.h"
#include "game/lobby/ui_player_list_line.h"
#include "game/lobby/ui_room_list_line.h"
#include "game/online_race/plexo_handler.h"
#include "game/online_race/ui_player_name_tag.h"

namespace dravelin::screens {

using namespace kit;

namespace {

// The height is a starting value; FitToColumn replaces it once a page's controls are in place.
constexpr Vec2 kPanelSize{kLobbyPanelWidth, 600};
constexpr Vec2 kWideButton{560, kControlHeight};
constexpr float kTitleHeight = 64;
constexpr float kTitleWidth = 900;  // The page's heading, between the way back and the balances.
constexpr float kLineHeight = 96;
constexpr float kListWidth = kPanelSize.x - 2 * kMargin;
constexpr float kLineGap = 8;
constexpr Vec2 kReadyDot{28, 28};
constexpr Vec2 kReadyRing{36, 36};
constexpr Vec2 kFooterSize{460, 48};
constexpr const char* kPlayIcon = "\xEE\x80\xB7";  // U+E037

using Method = void (ZD_PlexoLobbyManager::*)();

// A list's empty state: shown while the list has no lines.
class EmptyListText : public Component {
public:
    Ref<SceneObject> list;
    Ref<SceneObject> text;

private:
    // The check runs each frame from the box that holds both, so hiding the text does not stop it
    // and lines may come and go without telling anyone.
    void OnLateUpdate() override {
        if (list && text) text->SetActive(list->ChildCount() == 0);
    }
};

// The root goes into the manager's fields; the panel and the column are kept so that FitToColumn
// can resize them.
struct Page {
    Ref<SceneObject> root;
    Ref<SceneObject> panel;
    Ref<SceneObject> column;
};

// A full-screen page with a way back at the top left and a panel in the middle holding a column of controls.
Page MakePage(SceneObject& lobby, std::string name, std::string title, ZD_PlexoLobbyManager& manager, Method back) {
    SceneObject& root = AddFill(lobby, name);
    Button& backButton = MakeBackButton(root);
    backButton.onClick.AddPersistentListener(Bind(&manager, back));
    // At the left, so that the car stays in view.
    SceneObject& panel = MakePanel(root, name + " Panel", kPanelSize, std::move(title));
    panel.Get<RectTransform>()->Place({0, 0.5f}, {kMargin, -kGap}, kPanelSize);
    SceneObject& column = panel.AddChild("Column");
    // The column hangs from its top edge, below the title: 48 + 64 puts it 112 under the panel's
    // top. Its height of 440 here is provisional.
    column.Add<RectTransform>().Place({0.5f, 1}, {0, -kMargin - kTitleHeight},
                                      {kPanelSize.x - 2 * kMargin, kPanelSize.y - 2 * kMargin - kTitleHeight});
    LayoutGroup& layout = column.Add<LayoutGroup>();
    layout.spacing = kGap;
    layout.childAlignment = TextAlign::Top;
    return {root, panel, column};
}

// The panel as tall as what its column holds, so that no page shows a well of empty panel, nor runs out of it.
void FitToColumn(const Page& page) {
    // Runs after the last child is added, as the heights are summed once and later children would
    // not be counted. Example, the login page: a line of 56, a field and a button of 88 each make
    // 232, two gaps of 16 add 32, so the column is 264 and the panel 96 + 64 + 264 = 424.
    float height = 0;
    int count = 0;
    for (const Ref<SceneObject>& child : page.column->Children()) {
        if (const Ref<RectTransform> rect = child->Get<RectTransform>()) {
            height += rect->sizeDelta.y;
            ++count;
        }
    }
    // An empty column gets no gaps rather than minus one.
    height += kGap * static_cast<float>(std::max(0, count - 1));
    page.column->Get<RectTransform>()->SetSize({kPanelSize.x - 2 * kMargin, height});
    page.panel->Get<RectTransform>()->SetSize({kPanelSize.x, 2 * kMargin + kTitleHeight + height});
}

Button& AddButton(SceneObject& column, std::string name, std::string label, ZD_PlexoLobbyManager& manager,
                  Method method, ButtonStyle style = ButtonStyle::Secondary, const char* icon = nullptr) {
    Button& button = MakeButton(column, std::move(name), std::move(label), style, icon, kWideButton);
    button.onClick.AddPersistentListener(Bind(&manager, method));
    return button;
}

Text& AddLine(SceneObject& column, std::string name, std::string text, Color color = kMuted) {
    Text& label = AddLabel(column, std::move(name), std::move(text), kBodyText, color);
    // The explicit height of 56 is what FitToColumn adds up for the line.
    label.GetRect().Place({0.5f, 0.5f}, {}, {kPanelSize.x - 2 * kMargin, 56});
    return label;
}

// Room for a fixed number of lines: four take 4 * (96 + 8) - 8 = 408. The box keeps that size
// however many lines there are, so the page needs no new fit as they come and go. The inner list
// is returned, since lines belong there and not in the box.
SceneObject& AddList(SceneObject& column, std::string name, std::string emptyText, int lines) {
    SceneObject& box = AddBox(column, name + " Box", {kListWidth, lines * (kLineHeight + kLineGap) - kLineGap});
    // The message is a sibling of the list, not a child, or it would count as a line and hide
    // itself.
    Text& empty = AddLabel(box, "Empty", std::move(emptyText), kBodyText, kMuted);
    empty.GetRect().Stretch();
    SceneObject& list = AddFill(box, std::move(name));
    EmptyListText& watch = box.Add<EmptyListText>();
    watch.list = list;
    watch.text = empty.Object();
    LayoutGroup& layout = list.Add<LayoutGroup>();
    layout.spacing = kLineGap;
    layout.childAlignment = TextAlign::Top;
    return list;
}

// Builder of a template: it gets a bare root and turns it into one line, leaving the texts for the
// line component to fill through the fields set at the end.
void BuildRoomLine(SceneObject& root) {
    root.Add<RectTransform>().sizeDelta = {kListWidth, kLineHeight};
    AddImage(root, kPanelRaised, kRadius);
    ZD_UI_RoomListLine& line = root.Add<ZD_UI_RoomListLine>();
    Text& name = AddLabel(root, "Room Name", {}, kBodyText, kText, TextAlign::Left);
    name.GetRect().Place({0, 0.5f}, {24, 14}, {420, 44});
    Text& map = AddLabel(root, "Map Name", {}, kSmallText, kMuted, TextAlign::Left);
    map.GetRect().Place({0, 0.5f}, {24, -22}, {420, 34});
    Button& join = MakeButton(root, "Join Room", "Join", ButtonStyle::Main, nullptr, {200, 72});
    join.Object().Get<RectTransform>()->Place({1, 0.5f}, {-12, 0}, {200, 72});
    join.onClick.AddPersistentListener(Bind(&line, &ZD_UI_RoomListLine::Join));
    line.RoomNameText = name;
    line.MapNameText = map;
    line.JoinRoomButton = join;
}

void BuildPlayerLine(SceneObject& root) {
    root.Add<RectTransform>().sizeDelta = {kListWidth, kLineHeight};
    AddImage(root, kPanelRaised, kRadius);
    ZD_UI_PlayerListLine& line = root.Add<ZD_UI_PlayerListLine>();
    Text& name = AddLabel(root, "Player Name", {}, kButtonText, kText, TextAlign::Left);
    name.GetRect().Place({0, 0.5f}, {24, 0}, {380, 56});
    Text& ready = AddLabel(root, "Player Ready", "Not Ready", kBodyText, kMuted, TextAlign::Right);
    // The button at the right takes 12 + 200, and 24 more keep the text clear of it: 236.
    ready.GetRect().Place({1, 0.5f}, {-236, 0}, {180, 56});
    Button& kick = MakeButton(root, "Kick", "KICK", ButtonStyle::Secondary, icon::kClose, {200, 72});
    kick.Object().Get<RectTransform>()->Place({1, 0.5f}, {-12, 0}, {200, 72});
    kick.onClick.AddPersistentListener(Bind(&line, &ZD_UI_PlayerListLine::KickPlayer));
    // The local player's own line has no kick button; its place says whose line it is.
    Text& you = AddLabel(root, "You", "YOU", kBodyText, kText, TextAlign::Center);
    you.GetRect().Place({1, 0.5f}, {-12, 0}, {200, 56});
    // The mark starts hidden; it shares the kick button's place, so showing one means hiding the
    // other.
    you.Object().SetActive(false);
    line.PlayerNameText = name;
    line.PlayerReadyText = ready;
    // Whole objects are handed over for these two, so each can be switched on or off with its
    // contents.
    line.kickButton = kick.Object();
    line.localMark = you.Object();
}

void BuildNameTag(SceneObject& root) {
    RectTransform& rect = root.Add<RectTransform>();
    // Anchored at the parent's lower left corner, so the tag's position counts from there.
    rect.Place({0, 0}, {}, {320, 56});
    // Centred over the point above the car.
    rect.pivot = {0.5f, 0};
    // The group lets pointer input through the whole tag, which floats over the race.
    CanvasGroup& group = root.Add<CanvasGroup>();
    group.blocksRaycasts = false;
    AddImage(root, kPanel, kRadius).raycastTarget = false;
    Text& name = AddLabel(root, "Name", {}, kBodyText, kGold);
    name.GetRect().Stretch(8, 0, 8, 0);
    name.bestFit = true;
    ZD_UI_PlayerNameTag& tag = root.Add<ZD_UI_PlayerNameTag>();
    tag.cGroup = group;
    tag.playerName = name;
}

void MakeSelection(SceneObject& lobby, ZD_PlexoLobbyManager& m) {
    const Page page = MakePage(lobby, "Selection", "ONLINE RACE", m, &ZD_PlexoLobbyManager::EnableCarSelectionMenu);
    m.selectionPanel = page.root;
    AddLine(*page.column, "Hint", "Race one other driver: the first to lead by 100 m wins.");
    AddButton(*page.column, "Quick Match", "QUICK MATCH", m, &ZD_PlexoLobbyManager::QuickMatchingButton,
              ButtonStyle::Main, kPlayIcon);
    AddButton(*page.column, "Create Room", "CREATE ROOM", m, &ZD_PlexoLobbyManager::CreateRoomMenuButton);
    AddButton(*page.column, "Room List", "ROOM LIST", m, &ZD_PlexoLobbyManager::ShowRoomsButton);
    AddButton(*page.column, "Disconnect", "DISCONNECT", m, &ZD_PlexoLobbyManager::DisconnectButton);
    // One line of 56 and four buttons of 88 with four gaps come to 472, so this panel grows to
    // 632, past the initial 600.
    FitToColumn(page);
}

void MakeLogin(SceneObject& lobby, ZD_PlexoLobbyManager& m) {
    const Page page = MakePage(lobby, "Login", "ONLINE RACE", m, &ZD_PlexoLobbyManager::EnableCarSelectionMenu);
    m.loginPanel = page.root;
    AddLine(*page.column, "Hint", "Your name as other drivers will see it");
    m.playerNameInput = MakeTextField(*page.column, "Player Name", "Name", kWideButton);
    AddButton(*page.column, "Connect", "CONNECT", m, &ZD_PlexoLobbyManager::LoginButton, ButtonStyle::Main,
              icon::kChevronRight);
    FitToColumn(page);
}

// Serves the four waiting pages. The way back is their one control, so the method passed in
// decides how the wait is abandoned, and the reference parameter says which manager field receives
// the page.
void MakeWait(SceneObject& lobby, ZD_PlexoLobbyManager& m, std::string name, std::string title, Method back,
              Ref<SceneObject>& field) {
    const Page page = MakePage(lobby, name, std::move(title), m, back);
    field = page.root;
    AddLine(*page.column, "Please Wait", "Please wait...");
    FitToColumn(page);
}

void MakeCreateRoom(SceneObject& lobby, ZD_PlexoLobbyManager& m) {
    const Page page = MakePage(lobby, "Create Room", "CREATE ROOM", m, &ZD_PlexoLobbyManager::BackButton);
    m.createRoomPanel = page.root;
    AddLine(*page.column, "Hint", "Room name");
    m.roomNameInput = MakeTextField(*page.column, "Room Name", "Room name", kWideButton);
    AddButton(*page.column, "Create", "CREATE", m, &ZD_PlexoLobbyManager::CreateRoomButton, ButtonStyle::Main,
              icon::kCheck);
    FitToColumn(page);
}

void MakeRoomList(SceneObject& lobby, ZD_PlexoLobbyManager& m) {
    const Page page = MakePage(lobby, "Rooms", "ROOMS", m, &ZD_PlexoLobbyManager::BackButton);
    m.roomListPanel = page.root;
    m.roomListContent = AddList(*page.column, "Room List Content", "No open rooms yet. Create one!", 4);
    FitToColumn(page);
}

void MakePlayerList(SceneObject& lobby, ZD_PlexoLobbyManager& m) {
    const Page page = MakePage(lobby, "Room", "ROOM", m, &ZD_PlexoLobbyManager::LeaveRoom);
    m.playerListPanel = page.root;
    m.selectedMapText = AddLine(*page.column, "Map", "Map: ", kText);
    // Sized for a full room, so every player's line fits.
    m.playerListContent = AddList(*page.column, "Player List Content", "", RealtimeRoom::kMaxPlayers);

    SceneObject& buttons = page.column->AddChild("Buttons");
    // The row needs a size of its own: FitToColumn reads this height, not the buttons inside.
    buttons.Add<RectTransform>().sizeDelta = {kPanelSize.x - 2 * kMargin, kControlHeight};
    LayoutGroup& row = buttons.Add<LayoutGroup>();
    row.kind = LayoutGroup::Kind::Row;
    row.childAlignment = TextAlign::Center;
    Button& ready = MakeButton(buttons, "Ready", "READY", ButtonStyle::Secondary, nullptr, {300, kControlHeight});
    ready.onClick.AddPersistentListener(Bind(&m, &ZD_PlexoLobbyManager::ReadyButton));
    // A light ring, so that the dark "not ready" light still shows on the dark button.
    SceneObject& ring = AddBox(ready.Object(), "Ready Ring", kReadyRing);
    ring.Get<RectTransform>()->Place({0, 0.5f}, {24, 0}, kReadyRing);
    AddImage(ring, kMuted, kReadyRing.x / 2).raycastTarget = false;
    // 28 inside 36 leaves 4 of the ring visible all round.
    SceneObject& dot = AddBox(ring, "Ready Light", kReadyDot);
    m.readyOnImage = AddImage(dot, ZD_PlexoLobbyManager::kNotReadyColor, kReadyDot.x / 2);
    m.readyOnImage->raycastTarget = false;
    m.readyButton = ready.Object();
    Button& start =
        MakeButton(buttons, "Start Online Race", "START RACE", ButtonStyle::Main, kPlayIcon, {400, kControlHeight});
    start.onClick.AddPersistentListener(Bind(&m, &ZD_PlexoLobbyManager::StartGameButton));
    m.startGameButton = start.Object();
    FitToColumn(page);
}

void MakeKickDialog(SceneObject& lobby, ZD_PlexoLobbyManager& m) {
    Dialog dialog = MakeDialog(lobby, "Kick Player", "", "Kick Player?", "KICK", "CANCEL");
    dialog.yes->Object().SetName("Kick");
    dialog.yes->onClick.AddPersistentListener(Bind(&m, &ZD_PlexoLobbyManager::KickPlayer));
    if (dialog.no) dialog.no->onClick.AddPersistentListener(Bind(&m, &ZD_PlexoLobbyManager::CloseKickPanel));
    // The question is the panel's first text.
    if (dialog.message && dialog.root->ChildCount() > 0) dialog.message->Object().SetSiblingIndex(0);
    m.kickPlayerPanel = dialog.root;
    dialog.root->SetActive(false);
}

}  // namespace

// The manager is made first because the builders write into its fields and bind to its address.
// Pages are built as siblings and not hidden one by one; the kick dialog is hidden by itself and
// the whole lobby at the end.
ZD_PlexoLobbyManager& MakeLobbyScreen(SceneObject& canvas, ZD_MainMenuHandler& handler) {
    SceneObject& lobby = AddFill(canvas, "Online Lobby");
    ZD_PlexoLobbyManager& m = lobby.Add<ZD_PlexoLobbyManager>();
    // One heading over all the lobby's pages, as the other pages have theirs.
    Text& title = AddLabel(lobby, "Title", "ONLINE", kBigNumber, kText, TextAlign::Center, kTitleFont);
    title.GetRect().Place({0.5f, 1}, {0, -kMargin + 4}, {kTitleWidth, 96});
    m.roomListEntryPrefab = Resources::Load<const Template>(kRoomLineTemplate);
    m.playerListEntryPrefab = Resources::Load<const Template>(kPlayerLineTemplate);
    MakeLogin(lobby, m);
    MakeWait(lobby, m, "Connecting", "CONNECTING", &ZD_PlexoLobbyManager::DisconnectButton, m.connectingPanel);
    MakeSelection(lobby, m);
    MakeCreateRoom(lobby, m);
    MakeWait(lobby, m, "Creating Room", "CREATING ROOM", &ZD_PlexoLobbyManager::BackButton, m.creatingRoomPanel);
    MakeWait(lobby, m, "Finding Room", "FINDING A RACE", &ZD_PlexoLobbyManager::BackButton, m.joinRandomRoomPanel);
    MakeRoomList(lobby, m);
    MakePlayerList(lobby, m);
    MakeWait(lobby, m, "Starting", "STARTING RACE", &ZD_PlexoLobbyManager::LeaveRoom, m.joiningPanel);
    MakeKickDialog(lobby, m);

    // A footer below the panels, clear of the way back and of the balances at the top, on a backdrop of its own
    // since the floor behind it is bright.
    SceneObject& footer = AddBox(lobby, "Connection Footer", kFooterSize);
    footer.Get<RectTransform>()->Place({0, 0}, {kMargin, kMargin}, kFooterSize);
    AddImage(footer, kPanel, kRadius).raycastTarget = false;
    Text& status = AddLabel(footer, "Connection Status", {}, kSmallText, kMuted, TextAlign::Left);
    status.GetRect().Stretch(kGap, 0, kGap, 0);
    m.connectionStatusText = status;
    // Links the two menus both ways. The manager takes the handler's car menu as it stands now, so
    // that has to be set before this call.
    handler.multiplayerMenu = lobby;
    m.carSelectionMenu = handler.carSelectionMenu;
    lobby.SetActive(false);
    return m;
}

// Ties each template name to its builder. The names are string views, hence the copies into
// std::string.
void RegisterLobbyTemplates() {
    Template::Register(std::string(ZD_PlexoHandler::kTemplate), [](SceneObject& root) { root.Add<ZD_PlexoHandler>(); });
    Template::Register(std::string(kRoomLineTemplate), BuildRoomLine);
    // A hook shared by all room lines, which turns a scene's name into the label players read, so
    // the line class needs no knowledge of the race's scenes.
    ZD_UI_RoomListLine::placeName = [](const std::string& scene) { return RaceSceneLabel(scene); };
    Template::Register(std::string(kPlayerLineTemplate), BuildPlayerLine);
    Template::Register(std::string(kNameTagTemplate), BuildNameTag);
}

}  // namespace dravelin::screens
