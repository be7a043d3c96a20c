#pragma once

namespace dravelin {

// What a piece of a car is made of. Each is one part of a car's mesh and one shared material, except paint and
// glass, which each car dresses on its own copy.
enum class Surface {
    Paint,
    Trim,  // Black plastic: bumpers, sills, window frames, the underside.
    Chrome,
    Glass,
    Rubber,
    Alloy,     // Rims.
    Disc,      // Brake discs.
    Interior,  // Seats, dashboard, door cards.
    Grille,    // The dark, deep inside of grilles and intakes.
    Plate,
    Lamp,  // Lamp lenses; their colour comes from the lamp's own material.
    Count,
};

inline constexpr int kSurfaceCount = static_cast<int>(Surface::Count);

}  // namespace dravelin
