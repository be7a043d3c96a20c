/*
 * Builds the popup that asks a player to confirm a purchase: a framed picture on the left, the
 * item's name and price beside it, and two buttons below. MakePricePopup lays everything out by
 * hand from the panel's top left corner and fills the references through which PopupController
 * reaches the parts. For a car, a small component on the car icon borrows the texture of the
 * showroom tile each time the icon is enabled. The popup's cover is hidden last, while the
 * controller on the root stays active.
 */
#include "content/screens/kit/parts.h"
#include "content/screens/popups/popup_parts.h"
#include "content/screens/popups/popups.h"
#include "content/screens/showroom/car_pictures.h"
#include "engine/scene/lookup.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_image.h"
#include "game/garage/main_menu_handler.h"
#include "game/garage/menu_car_selection.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr Vec2 kPanelSize{960, 560};
constexpr float kIconFrame = 256;
constexpr float kIconInset = 16;
constexpr float kTitleHeight = 64;
constexpr float kLineHeight = 88;
constexpr float kItemHeight = 48;  // The name of what is bought, over its price.
constexpr float kAmountSize = 72;
constexpr Vec2 kButtonSize{300, kControlHeight};

namespace glyph {
constexpr const char* kItem = "\xEE\xA3\x8C";  // U+E8CC
}  // namespace glyph

// A car for sale shows in the frame as its tile in the showroom's strip does; its sign stands in until that picture
// is made, and wherever there is no strip.
class CarForSalePicture : public Component {
public:
    Ref<RawImage> picture;
    Ref<SceneObject> sign;

private:
    // Runs when the car icon becomes active and picks the picture just then. A tile whose picture
    // is made while the popup is already open is not noticed until the icon is next enabled. With
    // both references set, exactly one of picture and sign is shown; the null checks let this run
    // before they are assigned.
    void OnEnable() override {
        const std::shared_ptr<Texture> shown = TilePicture();
        if (picture) {
            picture->texture = shown;
            picture->Object().SetActive(shown != nullptr);
        }
        if (sign) sign->SetActive(shown == nullptr);
    }

    static std::shared_ptr<Texture> TilePicture() {
        const Ref<ZD_MainMenuHandler> handler = ZD_MainMenuHandler::Instance();
        const Ref<MenuCarSelectionUI> strip = FindFirst<MenuCarSelectionUI>();
        if (!handler || !strip) return nullptr;
        const auto index = static_cast<size_t>(handler->carIndex);
        // Both ends are checked before the strip is indexed: with 5 cars, 0 to 4 pass, while -1
        // and 5 give no picture and so the sign.
        if (handler->carIndex < 0 || index >= strip->cars.size()) return nullptr;
        const Ref<MenuCarSelectionItem>& tile = strip->cars[index];
        // A fully transparent tile image counts as a picture not made yet, even if it already has
        // a texture.
        if (!tile || !tile->carImage || tile->carImage->color.a == 0) return nullptr;
        return tile->carImage->texture;
    }
};

// A currency's icon and its amount; the label is wide enough for any balance, so it never has to be resized.
SceneObject& AddPriceLine(SceneObject& column, std::string name, const char* icon, Color color, Ref<Text>& amount) {
    SceneObject& line = column.AddChild(std::move(name));
    line.Add<RectTransform>().sizeDelta = {kPanelSize.x, kLineHeight};
    LayoutGroup& row = line.Add<LayoutGroup>();
    row.kind = LayoutGroup::Kind::Row;
    row.spacing = kGap;
    row.childAlignment = TextAlign::Left;
    AddIcon(line, icon, kAmountSize * 0.85f, color);
    Text& text = AddLabel(line, "Amount", "00", kAmountSize, color, TextAlign::Left, kTitleFont);
    text.GetRect().Place({0.5f, 0.5f}, {}, {460, kLineHeight});
    amount = &text;
    return line;
}

}  // namespace

PopupController& MakePricePopup(SceneObject& canvas) {
    SceneObject& root = AddFill(canvas, "Price Popup");
    PopupController& popup = root.Add<PopupController>();
    SceneObject& panel = AddPopupPanel(root, "Popup", kPanelSize);
    // The cover, not the panel, is what gets shown and hidden. Hiding the panel alone would leave
    // the dimmed cover over the screen, still taking pointers.
    popup.popupPanel = panel.Parent();

    Text& title = AddLabel(panel, "Title", "CONFIRM PURCHASE", kTitleText, kText, TextAlign::Left, kTitleFont);
    title.GetRect().Place({0, 1}, {kMargin, -kMargin + 8}, {kPanelSize.x - 2 * kMargin, kTitleHeight});

    // The title's box is raised by 8, so the 24 here leaves 32 clear: the title ends at -kMargin -
    // 56 and the content starts at -kMargin - 88.
    const float top = -kMargin - kTitleHeight - 24;
    SceneObject& frame = panel.AddChild("Icon Frame");
    frame.Add<RectTransform>().Place({0, 1}, {kMargin, top}, {kIconFrame, kIconFrame});
    AddImage(frame, kPanelRaised, kRadius).raycastTarget = false;

    // The placeholder lies under the picture, which covers it once a screen gives one.
    SceneObject& item = AddFill(frame, "Item Icon");
    Text& placeholder = AddIcon(item, glyph::kItem, kIconFrame * 0.45f, kMuted);
    placeholder.GetRect().Stretch();
    SceneObject& picture = AddFill(item, "Picture", kIconInset);
    // Transparent at first, so that the placeholder shows through until the picture gets a colour.
    AddImage(picture, kTransparent, kRadius - 4).raycastTarget = false;
    popup.popupDefaultIcon = &item;

    // Fills the same frame as the item icon and comes after it, so it lies on top. The controller
    // holds the two as separate objects and can switch each on its own.
    SceneObject& car = AddFill(frame, "Car Icon");
    Text& sign = AddIcon(car, icon::kCar, kIconFrame * 0.6f, kText);
    sign.GetRect().Stretch();
    // At the shape of the tiles' photographs, across the frame.
    const float pictureWidth = kIconFrame - kIconInset;
    SceneObject& carPicture =
        AddBox(car, "Car Picture",
               {pictureWidth, pictureWidth * CarPictures::kHeight / static_cast<float>(CarPictures::kWidth)});
    RawImage& carImage = carPicture.Add<RawImage>();
    carImage.cornerRadius = kRadius - 4;
    carImage.raycastTarget = false;
    // Must sit on the car icon itself, because it is the enabling of that object that refreshes
    // the picture.
    CarForSalePicture& forSale = car.Add<CarForSalePicture>();
    forSale.picture = &carImage;
    forSale.sign = &sign.Object();
    popup.popupCarIcon = &car;

    const float columnX = kMargin + kIconFrame + 40;
    const float columnWidth = kPanelSize.x - columnX - kMargin;
    Text& itemName = AddLabel(panel, "Item", "", kButtonText, kText, TextAlign::Left, kTitleFont);
    itemName.GetRect().Place({0, 1}, {columnX, top}, {columnWidth, kItemHeight});
    // A long name shrinks to fit its one line, down to kSmallText.
    itemName.bestFit = true;
    itemName.minFontSize = kSmallText;
    // Hidden until there is a name to show. Its height stays reserved, since the caption and
    // prices have fixed places and do not move up.
    itemName.Object().SetActive(false);
    popup.itemText = &itemName;
    const float priceTop = top - kItemHeight - 8;
    Text& caption = AddLabel(panel, "Caption", "PRICE", kSmallText, kMuted, TextAlign::Left);
    caption.GetRect().Place({0, 1}, {columnX, priceTop}, {columnWidth, 36});
    SceneObject& lines = panel.AddChild("Lines");
    // Room for both currencies: 2 * 88 + 8 = 184, the 8 being the column's spacing below. The 44
    // is the caption's height of 36 and a gap of 8.
    lines.Add<RectTransform>().Place({0, 1}, {columnX, priceTop - 44}, {columnWidth, 2 * kLineHeight + 8});
    LayoutGroup& column = lines.Add<LayoutGroup>();
    column.spacing = 8;
    popup.goldPanel = &AddPriceLine(lines, "Gold", icon::kGold, kGold, popup.goldText);
    popup.cashPanel = &AddPriceLine(lines, "Cash", icon::kCash, kCash, popup.cashText);

    SceneObject& buttons = panel.AddChild("Buttons");
    buttons.Add<RectTransform>().Place({1, 0}, {-kMargin, kMargin}, {kPanelSize.x - 2 * kMargin, kButtonSize.y});
    LayoutGroup& row = buttons.Add<LayoutGroup>();
    row.kind = LayoutGroup::Kind::Row;
    row.spacing = kGap;
    row.childAlignment = TextAlign::Right;
    Button& no =
        AddPopupButton(buttons, "Confirm No", "CANCEL", ButtonStyle::Secondary, nullptr, kButtonSize, "Cancel");
    Button& yes = AddPopupButton(buttons, "Confirm Yes", "BUY", ButtonStyle::Main, icon::kCheck, kButtonSize);
    no.onClick.AddPersistentListener(Bind(&popup, &PopupController::ConfirmNo));
    yes.onClick.AddPersistentListener(Bind(&popup, &PopupController::ConfirmYes));

    popup.popupPanel->SetActive(false);
    return popup;
}

}  // namespace dravelin::screens
