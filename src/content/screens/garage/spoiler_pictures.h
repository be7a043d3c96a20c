#pragma once

#include "engine/scene/component.h"

namespace dravelin::screens {

// On the spoiler shop's row: each time the row comes up for another car, photographs that car's spoilers one a frame,
// each alone on the car, for the tiles' pictures. The car wears what it wore before once they are taken.
class SpoilerPictures : public Component {
public:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 96;

protected:
    void OnEnable() override;

private:
    Routine TakeAll();
    int pictured_ = -1;  // The catalogue index of the car whose spoilers the tiles show.
};

}  // namespace dravelin::screens
