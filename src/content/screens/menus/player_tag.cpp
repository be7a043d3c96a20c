#include "content/screens/menus/player_tag.h"

#include <memory>
#include <optional>

#include "content/screens/kit/button.h"
#include "content/screens/kit/parts.h"
#include "content/screens/kit/text_field.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/text.h"
#include "game/account/nicname_changer.h"
#include "game/account/online_requests.h"
#include "game/account/username_changer.h"
#include "game/common/game_event.h"
#include "game/record/database.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr const char* kEditIcon = "\xEE\x8F\x89";  // U+E3C9

constexpr Vec2 kTagSize{380, kControlHeight};
constexpr Vec2 kPanelSize{880, 560};
constexpr Vec2 kFieldSize{880 - 2 * kMargin, kControlHeight};
constexpr Vec2 kButtonSize{300, kControlHeight};
// The tag sits in the third row at the right, under the balances and the fuel gauge.
constexpr float kTagTop = -kMargin - 2 * (kControlHeight + kGap);

// The name stands over the id number, or alone in the middle of the tag until there is one.
class TagLines : public Component {
public:
    Ref<Text> name, id;

protected:
    void OnLateUpdate() override {
        if (!name || !id) return;
        const bool alone = id->text.empty();
        if (alone == alone_) return;
        alone_ = alone;
        const float bottom = alone ? 8 : kTagSize.y / 2 - 8;
        name->GetRect().Stretch(24, bottom, kControlHeight + 8, 8);
    }

private:
    std::optional<bool> alone_ = true;
};

SceneObject& MakeNamePanel(SceneObject& canvas, const std::shared_ptr<GameEvent>& nameChanged) {
    SceneObject& root = AddFill(canvas, "Name Panel");
    AddImage(root, kDim);
    SceneObject& panel = AddBox(root, "Panel", kPanelSize);
    AddImage(panel, kDialogFill, kRadius);

    Text& title = AddLabel(panel, "Title", "PLAYER NAME", kTitleText, kText, TextAlign::TopLeft, kTitleFont);
    title.GetRect().Stretch(kMargin, kPanelSize.y - kMargin - 64, kMargin, kMargin);
    Text& price = AddLabel(panel, "Price", "A new name costs 200 gold. Up to 15 characters.", kBodyText, kMuted,
                           TextAlign::TopLeft);
    price.GetRect().Stretch(kMargin, kPanelSize.y - kMargin - 64 - kGap - 44, kMargin, kMargin + 64 + kGap);

    InputField& field = MakeTextField(panel, "Name Field", "New name", kFieldSize);
    field.Object().Get<RectTransform>()->Place({0.5f, 0.5f}, {0, 20}, kFieldSize);
    Text& result = AddLabel(panel, "Name Result", "", kBodyText, kGold, TextAlign::Left);
    result.GetRect().Place({0.5f, 0}, {0, kMargin + kButtonSize.y + kGap + 24}, {kFieldSize.x, 48});
    // Left showing, so that the refusals that are only written (no gold, no name) are read too.

    UsernameChanger& changer = root.Add<UsernameChanger>();
    changer.input = &field;
    changer.result = &result;
    changer.onNicknameChange = nameChanged;

    Button& close = MakeButton(panel, "Close Name", "CLOSE", ButtonStyle::Secondary, nullptr, kButtonSize);
    close.Object().Get<RectTransform>()->Place({0, 0}, {kMargin, kMargin}, kButtonSize);
    close.Object().Add<KeyShortcut>().key = "escape";
    close.onClick.AddPersistentListener([rootRef = Ref<SceneObject>(&root)] {
        if (rootRef) rootRef->SetActive(false);
    });
    Button& save = MakeButton(panel, "Save Name", "SAVE", ButtonStyle::Main, nullptr, kButtonSize);
    save.Object().Get<RectTransform>()->Place({1, 0}, {-kMargin, kMargin}, kButtonSize);
    save.onClick.AddPersistentListener(Bind(&changer, &UsernameChanger::ChangeUsername));
    root.SetActive(false);
    return root;
}

}  // namespace

void MakePlayerTag(SceneObject& menu, SceneObject& canvas) {
    auto nameChanged = std::make_shared<GameEvent>();
    SceneObject& namePanel = MakeNamePanel(canvas, nameChanged);

    SceneObject& tag = AddBox(menu, "Player Tag", kTagSize);
    tag.Get<RectTransform>()->Place({1, 1}, {-kMargin, kTagTop}, kTagSize);
    AddImage(tag, kPanelRaised, kRadius);
    // Until the server has answered: the name and id are the server's to give.
    Text& name = AddLabel(tag, "Player Name", "Connecting...", kBodyText, kText, TextAlign::Left);
    name.GetRect().Stretch(24, 8, kControlHeight + 8, 8);
    Text& id = AddLabel(tag, "Player Id", "", kSmallText, kMuted, TextAlign::Left);
    id.GetRect().Stretch(24, 8, kControlHeight + 8, kTagSize.y / 2);
    TagLines& lines = tag.Add<TagLines>();
    lines.name = &name;
    lines.id = &id;

    NicnameChanger& labels = tag.Add<NicnameChanger>();
    labels.NickName = &name;
    labels.Idnumber = &id;
    // The server's answer often comes before the menu, on a first start too: the tag shows it at once, and follows
    // one that comes later without waiting for the labels' own rounds.
    if (Database::ServerDataParsed) labels.ChangeNickNameListener();
    OnlineRequests::userDataReceived.Subscribe(&labels, &NicnameChanger::ChangeNickNameListener);
    GameEventListener& listener = tag.Add<GameEventListener>();
    listener.Event = nameChanged;
    listener.Response = Bind(&labels, &NicnameChanger::ChangeNickNameListener);

    const Vec2 editSize{kControlHeight, kControlHeight};
    Button& edit = MakeButton(tag, "Change Name", "", ButtonStyle::Secondary, kEditIcon, editSize);
    edit.Object().Get<RectTransform>()->Place({1, 0.5f}, {0, 0}, editSize);
    // Each visit starts without the last one's outcome.
    edit.onClick.AddPersistentListener([panel = Ref<SceneObject>(&namePanel)] {
        if (!panel) return;
        if (const Ref<UsernameChanger> changer = panel->Get<UsernameChanger>(); changer && changer->result) {
            changer->result->text.clear();
        }
        panel->SetActive(true);
    });
}

}  // namespace dravelin::screens
