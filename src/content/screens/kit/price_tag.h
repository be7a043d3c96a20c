#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace dravelin::kit {

enum class Currency { Cash, Gold };

// The currency's icon and the amount grouped by thousands, in the currency's colour.
SceneObject& MakePriceTag(SceneObject& parent, std::string name, Currency currency, double amount, float textSize = 34);
void SetPrice(SceneObject& tag, double amount);

}  // namespace dravelin::kit
