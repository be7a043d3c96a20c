/*
 * Builds the hidden developer page: a grid of buttons that call the server tester and the cheat
 * panel, and under it a row for changing the socket's address. Both consoles are components of one
 * panel, and AddButtons turns a table of labels and calls into buttons for either of them. A press
 * runs its call on the console, except for two entries that go to DBManager::instance instead. The
 * grid and the address row share the panel's height, so their insets have to agree.
 */
#include <functional>

#include "content/screens/boards/boards_screens.h"
#include "content/screens/kit/button.h"
#include "content/screens/kit/panel.h"
#include "content/screens/kit/parts.h"
#include "content/screens/kit/text_field.h"
#include "content/screens/menus/menu_panels.h"
#include "engine/scene/lookup.h"
#include "engine/ui/layout_group.h"
#include "game/dev/cheat_panel.h"
#include "game/dev/remote_socket_editing.h"
#include "game/dev/socket_api_tester.h"
#include "game/front/db_manager.h"
#include "game/record/database.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr float kPanelTop = kMargin + 96 + kGap;  // Under the title.
// Measured on a 1920 by 1080 reference screen: a margin at the left, right and bottom, and the
// title's band at the top.
constexpr Vec2 kPanelSize{1920 - 2 * kMargin, 1080 - kPanelTop - kMargin};
constexpr int kColumns = 6;
// The columns fill the panel inside its margins.
constexpr Vec2 kCell{(kPanelSize.x - 2 * kMargin - (kColumns - 1) * kGap) / kColumns, kControlHeight};
// A developer's grant through the social rewards' manager: this much cash, and a tenth of it in gold.
constexpr int kDeveloperGrant = 10000;

// A button's label and what its press does. std::function takes a pointer to a member function as
// well as a lambda, so a plain method can be listed by address, while one that needs an argument
// is wrapped.
template <class Console>
using Operation = std::pair<const char*, std::function<void(Console&)>>;

// Appends to the grid, so buttons stand in the order of the tables and of the calls. The label
// doubles as the name of the button's object.
template <class Console>
void AddButtons(SceneObject& grid, Console& console, const std::vector<Operation<Console>>& operations) {
    for (const auto& [label, call] : operations) {
        Button& button = MakeButton(grid, label, label, ButtonStyle::Secondary, nullptr, kCell);
        // One size for every label of the grid, small enough for the longest.
        if (const Ref<SceneObject> text = button.Object().FindChild("Content/Label"))
            text->Get<Text>()->fontSize = kSmallText;
        // The table is a temporary that is gone once the page is built, so the listener keeps its
        // own copy of the call. The console is checked again at each press.
        button.onClick.AddPersistentListener([console = Ref<Console>(&console), call] {
            if (console) call(*console);
        });
    }
}

// The row along the panel's foot: the address shown takes the first 700 units, the field runs from
// 720 to 1360, and the button is held to the right edge.
void MakeAddressRow(SceneObject& panel) {
    SceneObject& row = AddBox(panel, "Server Address", {kPanelSize.x - 2 * kMargin, kControlHeight});
    row.Get<RectTransform>()->Place({0.5f, 0}, {0, kMargin}, {kPanelSize.x - 2 * kMargin, kControlHeight});
    RemoteSocketEditing& editing = row.Add<RemoteSocketEditing>();
    // The search takes in inactive objects too, so a socket that is switched off can still be
    // edited.
    editing.socketComponet = FindFirst<ServerSocketComponent>(Search::WithInactive);
    Text& shown = AddLabel(row, "Address", "", kBodyText, kMuted, TextAlign::Left);
    shown.GetRect().Place({0, 0.5f}, {0, 0}, {700, kControlHeight});
    editing.text = &shown;
    InputField& input = MakeTextField(row, "Address Field", "ws://host:port/socket.io/", {640, kControlHeight});
    input.Object().Get<RectTransform>()->Place({0, 0.5f}, {720, 0}, {640, kControlHeight});
    editing.input = &input;
    Button& set = MakeButton(row, "Set Address", "SET ADDRESS", ButtonStyle::Secondary, nullptr, kCell);
    set.Object().Get<RectTransform>()->Place({1, 0.5f}, {0, 0}, kCell);
    set.onClick.AddPersistentListener([editing = Ref<RemoteSocketEditing>(&editing)] {
        if (editing) editing->SetServerUrl();
    });
}

}  // namespace

SceneObject& MakeDevConsoles(SceneObject& canvas, ZD_MainMenuHandler& handler) {
    SceneObject& page = MakeMenuPage(canvas, handler, "Developer Consoles", "DEVELOPER");
    page.SetActive(false);
    SceneObject& panel = MakePanel(page, "Consoles", kPanelSize);
    panel.Get<RectTransform>()->Place({0.5f, 1}, {0, -kPanelTop}, kPanelSize);
    SceneObject& grid = AddFill(panel, "Buttons");
    // The bottom inset is the address row's height with the margin below it and a gap above, so
    // the last buttons stay clear of that row.
    grid.Get<RectTransform>()->Stretch(kMargin, kMargin + kControlHeight + kGap, kMargin, kMargin);
    LayoutGroup& layout = grid.Add<LayoutGroup>();
    layout.kind = LayoutGroup::Kind::Grid;
    layout.cellSize = kCell;
    layout.columns = kColumns;
    layout.spacing = kGap;

    Socket_API_TESTER& server = panel.Add<Socket_API_TESTER>();
    using S = Socket_API_TESTER;
    // Eighteen entries make three full rows of six. The car for CAR_SALES_POINT is read from the
    // database at the press, not when the page is built, so it is the car that is current at that
    // time.
    AddButtons<S>(grid, server,
                  {{"GET_USER", &S::TestEmitGetUserData},
                   {"SET_USER", &S::TestEmitSetUserData},
                   {"LEADERBOARD", &S::TestEmitGetLederboard},
                   {"GET_MY_POS", &S::TestEmitGetMyPosition},
                   {"CLAIM_REWARD", &S::TestEmitClaimReward},
                   {"GET_SERVER_TIME", &S::TestEmitGetServerTime},
                   {"CHECK_CONNECTION", &S::TestEmitCheckConnectivity},
                   {"GET_INFOS", &S::TestEmitGetInfos},
                   {"SOCIAL_REWARDS", &S::TestEmitGetSocialRewards},
                   {"ONLINE_FRIENDS", &S::TestEmitOnlineFriends},
                   {"INVITE_STAT", &S::TestEmitGetInviteStats},
                   {"WHO_IS_THIS (ME)", [](S& s) { s.TestEmitWhoIsThisPerson("0"); }},
                   {"CAR_SALES_POINT", [](S& s) { s.EmitCarSalePoint(Database::Instance().CurrentCar()); }},
                   {"UPDATE_VARIABLES", &S::UpdateVariables},
                   {"REDIS_EXPIRE", &S::REDISEXPIRE},
                   {"HEALTH_PONG", &S::TestEmitHealthPong},
                   {"DELETE_SESSION", &S::DeleteSession},
                   {"RESET_DATABASE", &S::TestEmitDatabaseReset}});

    CheatPanel& cheats = panel.Add<CheatPanel>();
    using C = CheatPanel;
    // These thirteen entries follow the eighteen above: two full rows and one button over. A
    // number of server entries that is not a multiple of six would let the two groups share a row.
    AddButtons<C>(grid, cheats,
                  {{"SHOW INTERSTITIAL", &C::ShowInterstitial},
                   {"SHOW REWARDED", &C::ShowRewarded},
                   {"LOAD BANNER", &C::LoadBanner},
                   {"LOAD SMART BANNER", &C::LoadBanner2},
                   {"DESTROY BANNER", &C::DestroyBanner},
                   {"SIGN IN (LOG)", &C::GooglePlayLog},
                   {"ANALYTICS CHECK", &C::AnalyticsTest},
                   {"QUALITY UP", &C::IncreaseLevelQuality},
                   {"QUALITY DOWN", &C::DecreaseLevelQuality},
                   {"LOG QUALITY", [](C& c) { c.GetQuality(); }},
                   {"GIVE MONEY", &C::GiveMoney},
                   {"GIVE 10,000 + GOLD",
                    [](C&) {
                        // The amount is also written out in the label, so a change to
                        // kDeveloperGrant needs a change there too.
                        if (DBManager::instance) DBManager::instance->GiveGold(kDeveloperGrant);
                    }},
                   {"LOG SOCIAL REWARDS", [](C&) {
                        if (DBManager::instance) DBManager::instance->ShowSocialRewards();
                    }}});
    MakeAddressRow(panel);
    return page;
}

}  // namespace dravelin::screens
