#pragma once

#include "engine/scene/component.h"

namespace dravelin::scenes {

// Fits the player's car for the race once it is on the road: its engine, wind, tyres and nitrous sound, the rule of
// the bomb that it carries (which hides it outside the bomb race) and the fuel that the race spends. The opponent's car
// of an online race is fitted too.
class PlayerCarFittings : public Component {
protected:
    void OnCreate() override;
};

}  // namespace dravelin::scenes
