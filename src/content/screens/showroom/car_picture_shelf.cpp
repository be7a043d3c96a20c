/*
 * Keeps one texture per car name in a process-wide map, which shares ownership of each until its
 * entry is replaced or erased.
 */
#include "content/screens/showroom/car_picture_shelf.h"

#include <map>

namespace dravelin::screens {
namespace {

std::map<std::string, std::shared_ptr<Texture>>& Shelf() {
    static std::map<std::string, std::shared_ptr<Texture>> shelf;
    return shelf;
}

}  // namespace

void CarPictureShelf::Put(const std::string& car, std::shared_ptr<Texture> picture) {
    // A null picture removes the entry, so the map never holds a null.
    if (picture) {
        Shelf()[car] = std::move(picture);
    } else {
        Shelf().erase(car);
    }
}

std::shared_ptr<Texture> CarPictureShelf::Get(const std::string& car) {
    const auto found = Shelf().find(car);
    return found == Shelf().end() ? nullptr : found->second;
}

}  // namespace dravelin::screens
