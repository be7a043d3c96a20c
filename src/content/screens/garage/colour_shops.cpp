/*
 * Builds the paint and tint shops and the one colour picker they share. The picker's sliders and
 * its palette chips drive a single CarColorPickController; the paint shop hears of a new colour
 * through a subscription made here, while the tint shop is given the controller itself. Each shop
 * gets its swatch and buy button from MakeOffer, which must run before the shop component is wired
 * to them. All three objects are returned hidden, and the caller has to show the picker along with
 * either shop.
 */
#include "content/screens/garage/colour_shops.h"

#include <array>

#include "content/screens/garage/tile_parts.h"
#include "content/screens/kit/button.h"
#include "content/screens/kit/parts.h"
#include "content/screens/kit/price_tag.h"
#include "content/screens/kit/slider.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_image.h"
#include "game/garage/color_picker.h"
#include "game/garage/glass_panel.h"
#include "game/garage/paint_panel.h"
#include "game/record/game_config.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr float kPickerWidth = 660;
constexpr Vec2 kChannelSize{620, 72};
constexpr Vec2 kChipSize{62, 52};
constexpr Vec2 kSwatchSize{260, 200};
constexpr Vec2 kBuySize{360, 96};
constexpr Vec2 kOpacitySize{360, 72};
constexpr float kPriceHeight = 48;
constexpr float kPadding = 24;
constexpr float kStripSpread = 6;  // The strip stands out of the thin track, to show its colours.

struct Chip {
    const char* name;
    Color color;
};
// Quick picks beside the sliders.
constexpr std::array kPalette{
    Chip{"Swatch Red", Color::Hex(0xC8102E)},    Chip{"Swatch Orange", Color::Hex(0xF26F00)},
    Chip{"Swatch Yellow", Color::Hex(0xF2C500)}, Chip{"Swatch Green", Color::Hex(0x1E8C3A)},
    Chip{"Swatch Teal", Color::Hex(0x138A8A)},   Chip{"Swatch Blue", Color::Hex(0x1F4FB4)},
    Chip{"Swatch Purple", Color::Hex(0x6A2C91)}, Chip{"Swatch White", Color::Hex(0xF2F2F2)},
    Chip{"Swatch Silver", Color::Hex(0x9AA0A6)}, Chip{"Swatch Black", Color::Hex(0x111214)},
};

struct Channel {
    ColorTypes type;
    const char* name;
    const char* caption;
};
constexpr std::array kChannels{
    Channel{ColorTypes::Hue, "Hue", "HUE"},
    Channel{ColorTypes::Saturation, "Saturation", "SATURATION"},
    Channel{ColorTypes::Value, "Brightness", "BRIGHTNESS"},
};

// Adds a child that stacks its own children with the given spacing. The layout's kind is left at
// its default, unlike the palette's, which is set to a row.
SceneObject& AddColumn(SceneObject& parent, std::string name, float spacing) {
    SceneObject& column = parent.AddChild(std::move(name));
    column.Add<RectTransform>();
    LayoutGroup& layout = column.Add<LayoutGroup>();
    layout.spacing = spacing;
    layout.childAlignment = TextAlign::Center;
    return column;
}

// The channel's colours along the slider's track, in place of the accent fill.
void AddStrip(Slider& slider, ColorTypes type) {
    // The track is found by its name. Without it the slider keeps its plain fill, since the fill
    // is hidden only after this check.
    const Ref<SceneObject> track = slider.Object().FindChild("Track");
    if (!track) return;
    if (slider.fillRect) slider.fillRect->Object().SetActive(false);
    // A negative inset makes the strip larger than the track, by 6 on each side.
    SceneObject& strip = AddFill(*track, "Strip", -kStripSpread);
    strip.SetSiblingIndex(0);
    RawImage& image = strip.Add<RawImage>();
    image.cornerRadius = kStripSpread;
    // The strip covers the track and must leave the drags to the slider.
    image.raycastTarget = false;
    CarColorPickUIImage& colours = strip.Add<CarColorPickUIImage>();
    colours.type = type;
    colours.sliderImage = &image;
}

SceneObject& MakePicker(SceneObject& panel, Vec2 size) {
    SceneObject& picker = AddColumn(panel, "Colour Picker", 4);
    // In the garage's panel, 330 high, this leaves 298. The content needs 3 * 72 for the sliders,
    // 52 for the chips and 3 * 4 for spacing, 280 in all.
    picker.Get<RectTransform>()->Place({0, 0.5f}, {kPadding, 0}, {kPickerWidth, size.y - 32});
    picker.Add<LayoutElement>().ignoreLayout = true;  // The panel lays out only the other categories' rows.
    CarColorPickController& control = picker.Add<CarColorPickController>();
    for (const Channel& channel : kChannels) {
        Slider& slider = MakeSlider(picker, channel.name, channel.caption, kChannelSize);
        CarColorPickSlider& follower = slider.Object().Add<CarColorPickSlider>();
        follower.type = channel.type;
        follower.slider = &slider;
        // The three followers point at the same controller, so each changes one channel of one
        // colour.
        follower.hsvpicker = &control;
        AddStrip(slider, channel.type);
    }
    SceneObject& chips = AddBox(picker, "Palette", {kChannelSize.x, kChipSize.y});
    LayoutGroup& row = chips.Add<LayoutGroup>();
    row.kind = LayoutGroup::Kind::Row;
    // Ten chips of 62 fill the row's 620 exactly, so there is no room for spacing; another chip
    // needs narrower ones.
    row.spacing = 0;
    row.childAlignment = TextAlign::Center;
    const Ref<CarColorPickController> controlRef = &control;
    for (const Chip& chip : kPalette) {
        SceneObject& face = AddBox(chips, chip.name, kChipSize);
        AddImage(face, chip.color, kRadius / 2);
        Button& button = face.Add<Button>();
        // The listener holds a Ref and tests it, so a tap does nothing once the controller is
        // gone. The colour is copied into the listener.
        button.onClick.AddPersistentListener([controlRef, color = chip.color] {
            if (controlRef) controlRef->SetCurrentColor(color);
        });
    }
    return picker;
}

// The picked colour beside the picker; the price over the buy button at the panel's right, where the button shows once
// a colour is picked.
struct Offer {
    Ref<Graphic> swatch;
    Ref<SceneObject> buy;
};

// Adds the swatch, the buy button and the price to a shop and returns the two parts that its
// component needs.
Offer MakeOffer(SceneObject& shop, const char* buyName, const char* buyCaption) {
    Offer offer;
    SceneObject& swatch = AddBox(shop, "Picked Colour", kSwatchSize);
    swatch.Get<RectTransform>()->Place({0, 0.5f}, {2 * kPadding, 0}, kSwatchSize);
    offer.swatch = &AddImage(swatch, kWhite, kRadius);
    // A dark tint would sink into the panel without its edge.
    UiImage& edge = AddImage(AddFill(swatch, "Edge"), kTrack, kRadius);
    edge.border = 2;
    edge.raycastTarget = false;
    Button& buy = MakeButton(shop, buyName, buyCaption, ButtonStyle::Main, nullptr, kBuySize);
    // The offsets centre button and price as one block: 96 + 48 + kGap high, with the button half
    // of (48 + kGap) below the middle and the price half of (96 + kGap) above it.
    buy.Object().Get<RectTransform>()->Place({1, 0.5f}, {-kPadding, -(kPriceHeight + kGap) / 2}, kBuySize);
    // The price is read once, when the shop is built; the tag is not refreshed here.
    SceneObject& price = MakePriceTag(shop, "Price", Currency::Cash, GameConfig::ColorChangePrice().Value());
    price.Get<RectTransform>()->Place({1, 0.5f}, {-kPadding, (kBuySize.y + kGap) / 2}, {kBuySize.x, kPriceHeight});
    price.Get<LayoutGroup>()->childAlignment = TextAlign::Center;
    buy.Object().SetActive(false);
    offer.buy = &buy.Object();
    AddStandIn(shop, buy.Object(), "PICK A COLOUR");
    return offer;
}

SceneObject& MakeShop(SceneObject& panel, const char* name) {
    SceneObject& shop = AddFill(panel, name);
    shop.Add<LayoutElement>().ignoreLayout = true;
    // The shop starts where the picker ends, 24 + 660 = 684 from the panel's left edge.
    shop.Get<RectTransform>()->Stretch(kPadding + kPickerWidth, 0, 0, 0);
    shop.SetActive(false);
    return shop;
}

}  // namespace

ColourShops MakeColourShops(SceneObject& panel, Vec2 size) {
    ColourShops made;
    SceneObject& picker = MakePicker(panel, size);
    made.picker = &picker;
    const Ref<CarColorPickController> control = picker.Get<CarColorPickController>();

    SceneObject& paint = MakeShop(panel, "Paint");
    const Offer paintOffer = MakeOffer(paint, "Buy Paint", "BUY PAINT");
    ZD_UI_Color& paintShop = paint.Add<ZD_UI_Color>();
    paintShop.purchaseSound = PurchaseSound();
    paintShop.ccColor = paintOffer.swatch;
    paintShop.buyButton = paintOffer.buy;
    paintOffer.buy->Get<Button>()->onClick.AddPersistentListener(Bind(&paintShop, &ZD_UI_Color::ShowPopup));
    // The swatch shows the pick first; the paint shop tries it on only while it is open.
    control->onUIChanged.Subscribe([shop = Ref<ZD_UI_Color>(&paintShop)](Color picked) {
        // The picker also serves the tint shop. Without the running test, a colour picked for the
        // windows would be tried on the body too.
        if (!shop || !shop->IsRunning()) return;
        // Full alpha keeps the swatch opaque whatever alpha the picked colour carries.
        if (shop->ccColor) shop->ccColor->color = picked.WithAlpha(1);
        shop->UpdateColorRGB();
    });
    made.paint = &paint;

    SceneObject& tint = MakeShop(panel, "Tint");
    const Offer tintOffer = MakeOffer(tint, "Buy Tint", "BUY TINT");
    Slider& opacity = MakeSlider(tint, "Opacity", "OPACITY", kOpacitySize);
    // The swatch spans 48 to 48 + 260 = 308, so a start at 4 * 24 + 260 = 356 leaves a gap of 48
    // before the slider.
    opacity.Object().Get<RectTransform>()->Place({0, 0.5f}, {4 * kPadding + kSwatchSize.x, 0}, kOpacitySize);
    ZD_UI_Glass& tintShop = tint.Add<ZD_UI_Glass>();
    tintShop.purchaseSound = PurchaseSound();
    tintShop.ccColor = tintOffer.swatch;
    tintShop.buyButton = tintOffer.buy;
    tintShop.TSlider = &opacity;
    tintShop.colorPicker = control;
    tintOffer.buy->Get<Button>()->onClick.AddPersistentListener(Bind(&tintShop, &ZD_UI_Glass::ShowPopup));
    made.tint = &tint;

    picker.SetActive(false);
    return made;
}

}  // namespace dravelin::screens
