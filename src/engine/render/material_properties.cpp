/*
 * Holds shader values in a short list that is searched from the front, one entry for each
 * canonical name. Names are translated on writing and on reading alike, so a value set under an
 * alias is found under either name. The setters and Overlay write through Slot, which finds or
 * appends the entry and raises the version; the getters go through Find and leave the version
 * alone.
 */
#include "engine/render/material_properties.h"

#include "engine/render/texture.h"

namespace dravelin {
namespace {

struct Alias {
    std::string_view name;
    std::string_view canonical;
};

constexpr Alias kAliases[] = {
    {"_BaseColor", "_Color"},
    {"_Glossiness", "_Smoothness"},
    {"_BaseMap", "_MainTex"},
};

}  // namespace

std::string_view MaterialProperties::CanonicalName(std::string_view name) {
    for (const Alias& alias : kAliases) {
        if (alias.name == name) return alias.canonical;
    }
    return name;
}

MaterialProperties::Entry* MaterialProperties::Find(std::string_view name) {
    const std::string_view canonical = CanonicalName(name);
    for (Entry& entry : entries_) {
        if (entry.name == canonical) return &entry;
    }
    return nullptr;
}

const MaterialProperties::Entry* MaterialProperties::Find(std::string_view name) const {
    // The other overload only searches, so casting const away changes nothing, and the result is
    // const again.
    return const_cast<MaterialProperties*>(this)->Find(name);
}

MaterialProperties::Entry& MaterialProperties::Slot(std::string_view name) {
    // Raised even when the new value equals the old one. The reference returned below holds only
    // until the next entry is appended, which may move the list.
    ++version_;
    if (Entry* found = Find(name)) return *found;
    entries_.push_back({std::string(CanonicalName(name)), {}, nullptr});
    return entries_.back();
}

void MaterialProperties::SetFloat(std::string_view name, float value) {
    // Overwrites all four channels but leaves the entry's texture in place.
    Slot(name).value = {value, 0, 0, 0};
}

void MaterialProperties::SetColor(std::string_view name, Color value) {
    Slot(name).value = value;
}

void MaterialProperties::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    Slot(name).texture = std::move(texture);
}

float MaterialProperties::GetFloat(std::string_view name, float fallback) const {
    const Entry* entry = Find(name);
    return entry ? entry->value.r : fallback;
}

Color MaterialProperties::GetColor(std::string_view name, Color fallback) const {
    const Entry* entry = Find(name);
    return entry ? entry->value : fallback;
}

std::shared_ptr<Texture> MaterialProperties::GetTexture(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry ? entry->texture : nullptr;
}

bool MaterialProperties::Contains(std::string_view name) const {
    return Find(name) != nullptr;
}

void MaterialProperties::Clear() {
    entries_.clear();
    // Raised rather than reset, since going back to 0 could match a number that a reader remembers
    // from before.
    ++version_;
}

void MaterialProperties::Overlay(const MaterialProperties& other) {
    for (const Entry& entry : other.entries_) {
        Entry& mine = Slot(entry.name);
        // An entry with a texture hands over just the texture, and the value here stays; one
        // without hands over just its value, and the texture here stays.
        if (entry.texture) {
            mine.texture = entry.texture;
        } else {
            mine.value = entry.value;
        }
    }
}

}  // namespace dravelin
