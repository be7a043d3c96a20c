#pragma once

#include "engine/core/color.h"
#include "engine/core/vector.h"
#include "engine/scene/scene_object.h"
#include "game/store/chest_gift_info.h"

// The store's two chests and the panel that shows what one gave.
namespace dravelin::screens {

// A card of the page: "Open Free Chest" ("OPEN") or "Open Video Chest" ("WATCH VIDEO"), with its countdown.
void MakeChestCard(SceneObject& page, IAPChestType type, Vec2 size, Color fill);

// "Chest Gift" over the store, closed by "Gift OK".
void MakeGiftPanel(SceneObject& canvas);

}  // namespace dravelin::screens
