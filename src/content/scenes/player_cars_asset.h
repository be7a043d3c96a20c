#pragma once

namespace dravelin::scenes {

// Offers the driving template's list of player cars: every catalogue car's template, in catalogue order.
void RegisterPlayerCars();

}  // namespace dravelin::scenes
