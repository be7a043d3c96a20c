#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace dravelin {

class Texture;

// Named values for a shader: floats, colours and textures. Some names stand for the same value ("_BaseColor" is
// "_Color", "_Glossiness" is "_Smoothness", "_BaseMap" is "_MainTex"), so code written for either name works.
class MaterialProperties {
public:
    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

    // The stored value, else the fallback.
    float GetFloat(std::string_view name, float fallback = 0) const;
    Color GetColor(std::string_view name, Color fallback = kBlack) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    bool Contains(std::string_view name) const;

    bool IsEmpty() const { return entries_.empty(); }
    void Clear();
    // Changes with every change, for those who keep a digest of the values.
    unsigned Version() const { return version_; }

    // Copies each of the other's values over these.
    void Overlay(const MaterialProperties& other);

    static std::string_view CanonicalName(std::string_view name);

private:
    struct Entry {
        std::string name;
        Color value;  // A float is held in r.
        std::shared_ptr<Texture> texture;
    };

    Entry* Find(std::string_view name);
    const Entry* Find(std::string_view name) const;
    Entry& Slot(std::string_view name);

    std::vector<Entry> entries_;
    unsigned version_ = 0;
};

// Values that override a material's for one renderer, so that one material serves renderers of different colours.
using MaterialPropertyBlock = MaterialProperties;

}  // namespace dravelin
