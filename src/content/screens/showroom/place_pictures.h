#pragma once

#include <memory>

namespace dravelin {
class Texture;
}

namespace dravelin::screens {

enum class RacePlace { Sunny, Night, Rainy };

// A small painted view down each highway, for its card in the race setup: the sky, what stands beside the road, and
// the road itself running to the horizon.
class PlacePictures {
public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;

    static std::shared_ptr<Texture> Of(RacePlace place);
};

}  // namespace dravelin::screens
