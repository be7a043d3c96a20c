#pragma once

#include <memory>
#include <string>

namespace dravelin {
class Texture;
}  // namespace dravelin

namespace dravelin::screens {

// The showroom's latest photograph of each car, by the car's name, for whatever else shows a car: the house ads.
// It lasts for the run; a car not yet photographed has none.
class CarPictureShelf {
public:
    static void Put(const std::string& car, std::shared_ptr<Texture> picture);
    static std::shared_ptr<Texture> Get(const std::string& car);
};

}  // namespace dravelin::screens
