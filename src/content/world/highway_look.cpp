/*
 * Holds the colours, surface smoothness and scenery settings of the three highways in one constant
 * table. Registration walks the table, registers a road template under each entry's name, and
 * builds the road's materials, chunks and lamps from that entry.
 */
#include "content/world/highway_look.h"

namespace dravelin::world {

namespace {

// Fields left out take HighwayLook's defaults, so the first entry has unlit lamps and no wet
// streaks. The last also keeps its lamps off, which means no point lights, yet it sets a pool
// colour for its streaks. Initialisers must follow the order of the struct's members.
constexpr std::array<HighwayLook, 3> kLooks{{
    {.templateName = "HighwaySunny Road",
     .roadside = Roadside::Countryside,
     .asphalt = Color::Hex(0x3C3F44),
     .paint = Color::Hex(0xF2F2EA),
     .verge = Color::Hex(0x6A8C40),
     .vergeFar = Color::Hex(0x587A36),
     .shoulder = Color::Hex(0x5E6166),
     .asphaltSmoothness = 0.2f,
     .treeLeaves = Color::Hex(0x4F7A2E),
     .treeNeedles = Color::Hex(0x2F5A34),
     .trunk = Color::Hex(0x6B4A30),
     .hill = Color::Hex(0x5C8040),
     .treesPerChunkSide = 28,
     .lampHead = Color::Hex(0xD9DDE2)},
    {.templateName = "HighwayNight Road",
     .roadside = Roadside::City,
     .asphalt = Color::Hex(0x303338),
     .paint = Color::Hex(0xC9C9C0),
     .verge = Color::Hex(0x15181A),
     .vergeFar = Color::Hex(0x101214),
     .shoulder = Color::Hex(0x26282C),
     .asphaltSmoothness = 0.35f,
     .treeLeaves = Color::Hex(0x1A2618),
     .treeNeedles = Color::Hex(0x142016),
     .trunk = Color::Hex(0x1E1812),
     .hill = Color::Hex(0x0E1014),
     .treesPerChunkSide = 4,
     .lampHead = Color::Hex(0xFFD9A0),
     .lampsLit = true,
     .lampPool = Color::Hex(0x9A6A2E),
     .facade = Color::Hex(0x1C2028),
     .window = Color::Hex(0xFFD58A)},
    {.templateName = "HighwayRainy Road",
     .roadside = Roadside::Countryside,
     .asphalt = Color::Hex(0x1A1C1F),
     .paint = Color::Hex(0xBFC2C0),
     .verge = Color::Hex(0x5A6358),
     .vergeFar = Color::Hex(0x4E574E),
     .shoulder = Color::Hex(0x2E3034),
     .asphaltSmoothness = 0.92f,
     .treeLeaves = Color::Hex(0x3A4D34),
     .treeNeedles = Color::Hex(0x2A3C2E),
     .trunk = Color::Hex(0x3E342C),
     .hill = Color::Hex(0x6B7470),
     .treesPerChunkSide = 10,
     .lampHead = Color::Hex(0xFFE6C0),
     .lampsLit = false,
     .lampPool = Color::Hex(0x8C8168),
     .wetStreaks = true},
}};

}  // namespace

// The registered templates keep references to these entries and read them when a road is built, so
// the table must have static lifetime.
const std::array<HighwayLook, 3>& HighwayLooks() {
    return kLooks;
}

}  // namespace dravelin::world
