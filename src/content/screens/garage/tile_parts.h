#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace dravelin::screens {

// What a part shop plays when a purchase goes through.
AudioClipPtr PurchaseSound();

// A row of tiles, centred, `spacing` apart.
SceneObject& AddTileRow(SceneObject& parent, std::string name, Vec2 size, float spacing);
// The accent frame of a selected tile, behind its face; hidden until the tile is selected.
SceneObject& AddSelectionFrame(SceneObject& tile);

// One offer at a time in a row of priced tiles: the tile last tapped shows its price as the buy button, the others
// as a plain price in the currency's colour. With `always`, every tile shows its button.
class TileOffers : public Component {
public:
    struct Offer {
        Ref<SceneObject> tag, button;
        Ref<Text> tagAmount, buttonAmount;
    };
    std::vector<Offer> offers;
    int chosen = -1;
    bool always = false;

    void Choose(int offer);

protected:
    void OnEnable() override { chosen = -1; }
    void OnLateUpdate() override { Refresh(); }

private:
    void Refresh();
};

// While the buy button is hidden, a disabled button of the same look stands in its place, so that a price never stands
// alone.
class StandIn : public Component {
public:
    Ref<SceneObject> buy;
    Ref<SceneObject> standIn;

protected:
    void OnLateUpdate() override {
        if (buy && standIn) standIn->SetActive(!buy->IsActiveSelf());
    }
};
// A stand-in for `buy`, beside it and of its size, captioned `caption`. It is watched from `owner`, which stays active
// while the shop is open.
void AddStandIn(SceneObject& owner, SceneObject& buy, const std::string& caption);

// A tile that answers a tap, its caption above its price. The price hides once the part is owned.
struct AddonTile {
    Button* tap;
    Button* buy;
    Text* price;
    // What the tile's shop shows while the part is not owned: the price, or the buy button when chosen.
    SceneObject* offer;
};
enum class TileShape {
    Stacked,   // The caption over the price.
    Pictured,  // A picture over one line: the caption at its left, the price at its right.
};
AddonTile MakeAddonTile(SceneObject& row, TileOffers& offers, const std::string& name, const std::string& caption,
                        Vec2 size, const char* currency, bool inGold, TileShape shape = TileShape::Stacked);

}  // namespace dravelin::screens
