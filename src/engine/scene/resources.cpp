/*
 * Keeps the makers of assets, and what they made, on one shelf by type and then by name.
 * Registering stores the maker alone; LoadUntyped calls it on the first request and returns the
 * same asset until it is released or registered again.
 */
#include "engine/scene/resources.h"

#include <cstdint>
#include <map>
#include <typeindex>

namespace dravelin {
namespace {

struct Asset {
    std::function<std::shared_ptr<const void>()> make;
    std::shared_ptr<const void> made;
    std::uint64_t madeOrder = 0;
};

struct Shelf {
    // A map keeps each asset in place while a maker registers or loads others.
    std::map<std::type_index, std::map<std::string, Asset, std::less<>>> byType;
    std::uint64_t lastMade = 0;
};

Shelf& Assets() {
    static Shelf shelf;
    return shelf;
}

}  // namespace

void Resources::Release(const void* asset) {
    if (!asset) return;
    for (auto& [type, named] : Assets().byType) {
        for (auto& [name, entry] : named) {
            // Only the shelf's share is dropped and the maker stays. An asset that is held under
            // two names is let go under both.
            if (entry.made.get() == asset) entry.made.reset();
        }
    }
}

void Resources::RegisterUntyped(const std::type_info& type, std::string name, std::function<Untyped()> make) {
    Asset& asset = Assets().byType[type][std::move(name)];
    asset.make = std::move(make);
    asset.made.reset();
}

Resources::Untyped Resources::LoadUntyped(const std::type_info& type, std::string_view name) {
    Shelf& shelf = Assets();
    // typeid ignores a top-level const, so Load<const T> finds what was registered as T.
    const auto named = shelf.byType.find(type);
    if (named == shelf.byType.end()) return nullptr;
    const auto found = named->second.find(name);
    if (found == named->second.end()) return nullptr;
    Asset& asset = found->second;
    if (!asset.made) {
        asset.made = asset.make();
        // Counted after the maker returns, so an asset that it loads on the way gets the lower
        // number: the inner one 1, the outer one 2.
        asset.madeOrder = ++shelf.lastMade;
    }
    return asset.made;
}

Resources::Untyped Resources::FirstLoadedUntyped(const std::type_info& type) {
    Shelf& shelf = Assets();
    const auto named = shelf.byType.find(type);
    if (named == shelf.byType.end()) return nullptr;
    const Asset* first = nullptr;
    for (const auto& [name, asset] : named->second) {
        if (asset.made && (!first || asset.madeOrder < first->madeOrder)) first = &asset;
    }
    return first ? first->made : nullptr;
}

}  // namespace dravelin
