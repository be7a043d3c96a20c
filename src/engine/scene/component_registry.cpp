/*
 * Keeps references to the components in the order of construction, plus one list for each type
 * that has been looked for. Add feeds both, Find builds a type's list on the first search and
 * filters it on every call, and Compact drops the references that have turned null. The components
 * themselves belong to their scene objects.
 */
#include "engine/scene/component_registry.h"

#include <typeindex>
#include <unordered_map>

namespace dravelin {
namespace {

struct TypeList {
    // The address may be kept because what typeid returns lives until the program ends.
    const std::type_info* type;
    bool (*isOfType)(const Component*);
    std::vector<Ref<Component>> members;  // In the order of construction.
};

struct Registry {
    std::vector<Ref<Component>> all;
    // A type gets its list when it is first looked for; from then on, each new component joins the lists it fits.
    std::unordered_map<std::type_index, TypeList> byType;
};

Registry& Components() {
    static Registry registry;
    return registry;
}

void Forget(std::vector<Ref<Component>>& list) {
    std::erase_if(list, [](const Ref<Component>& component) { return !component; });
}

}  // namespace

// Needs a fully constructed component: IsOf reads its dynamic type, which inside a base
// constructor would still be the base.
void ComponentRegistry::Add(Component& component) {
    Registry& registry = Components();
    registry.all.push_back(&component);
    for (auto& [type, list] : registry.byType) {
        if (SceneObject::IsOf(component, *list.type, list.isOfType)) list.members.push_back(&component);
    }
}

std::vector<Component*> ComponentRegistry::Find(const std::type_info& type, bool (*isOfType)(const Component*),
                                                Search search) {
    Registry& registry = Components();
    const auto [entry, isNew] = registry.byType.try_emplace(type, TypeList{&type, isOfType, {}});
    TypeList& list = entry->second;
    if (isNew) {
        for (const Ref<Component>& component : registry.all) {
            if (component && SceneObject::IsOf(*component, type, isOfType)) list.members.push_back(component);
        }
    }
    std::vector<Component*> found;
    for (const Ref<Component>& member : list.members) {
        Component* component = member;
        // Finished components stay listed until they are freed and compacted, so they are left out
        // here; disabled ones are returned.
        if (!component || component->finished_) continue;
        if (search == Search::ActiveOnly && !component->Object().IsActive()) continue;
        found.push_back(component);
    }
    return found;
}

void ComponentRegistry::Compact() {
    Registry& registry = Components();
    Forget(registry.all);
    for (auto& [type, list] : registry.byType) Forget(list.members);
}

}  // namespace dravelin
