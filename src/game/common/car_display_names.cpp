/*
 * Translates catalogue names into shown names through a fixed table, scanned from the top on each
 * call.
 */
#include "game/common/car_display_names.h"

#include <array>
#include <utility>

namespace dravelin {
namespace {

// Catalogue name, then the name on the showroom floor.
constexpr std::array<std::pair<std::string_view, std::string_view>, 18> kNames{{
    {"Skala", "Pipit"},
    {"PlayerCar1", "Tessel"},
    {"PlayerCar2", "Vespid"},
    {"PlayerCar3", "Aurel GT"},
    {"PlayerCar4", "Kivra"},
    {"PlayerCar5", "Solenne"},
    {"Coupe", "Bruton"},
    {"Jeep", "Tarrow"},
    {"Pickup", "Haulden"},
    {"Sedan", "Regalis"},
    {"M3_E36", "Norda"},
    {"M3_E46", "Norda S"},
    {"T-100", "Tempestra"},
    {"350z", "Kiso"},
    {"C63", "Grauhund"},
    {"f10", "Meridan"},
    {"Leon", "Pellan"},
    {"Rocco", "Rivetto"},
}};

}  // namespace

std::string CarDisplayName(std::string_view catalogueName) {
    // The match is exact, case included: "M3_E46" gives "Norda S", but "m3_e46" comes back
    // unchanged. The array's size is written out, so a new row needs the 18 raised or it won't
    // compile.
    for (const auto& [key, shown] : kNames) {
        if (key == catalogueName) return std::string(shown);
    }
    return std::string(catalogueName);
}

}  // namespace dravelin
