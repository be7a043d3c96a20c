#pragma once

#include <string>
#include <vector>

#include "content/screens/kit/tab_strip.h"

namespace dravelin::kit {

// A row of cards of which one is chosen, like tabs but each with room for a picture or figures: an accent outline
// marks the chosen one. The caller fills each card's "Content"; the label runs along its foot.
struct CardStrip : TabStrip {
    std::vector<Ref<SceneObject>> contents;  // Above the label, in the order of the labels.
};

CardStrip MakeCardStrip(SceneObject& parent, std::string name, const std::vector<std::string>& labels, Vec2 cardSize,
                        float labelHeight = 44);

}  // namespace dravelin::kit
