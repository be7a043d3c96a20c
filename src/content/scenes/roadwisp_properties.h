#pragma once

// Offers the driving template's settings under their resource name. The values are the race's to tune.
namespace dravelin::scenes {

void RegisterRoadwispProperties();

}  // namespace dravelin::scenes
