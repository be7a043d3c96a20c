#pragma once

#include <typeinfo>
#include <vector>

#include "engine/scene/scene_object.h"

namespace dravelin {

// The per-type lists behind lookup.h.
class ComponentRegistry {
public:
    static void Add(Component& component);
    static std::vector<Component*> Find(const std::type_info& type, bool (*isOfType)(const Component*), Search search);
    // Forgets the components that were destroyed.
    static void Compact();
};

}  // namespace dravelin
