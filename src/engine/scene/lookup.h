#pragma once

#include "engine/scene/component_registry.h"

namespace dravelin {

// Every component of that type in the loaded scenes, in the order of construction. Disabled ones count.
template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> found;
    const auto isT = [](const Component* component) { return dynamic_cast<const T*>(component) != nullptr; };
    for (Component* component : ComponentRegistry::Find(typeid(T), isT, search)) {
        found.push_back(static_cast<T*>(component));
    }
    return found;
}

template <class T>
Ref<T> FindFirst(Search search = Search::ActiveOnly) {
    const auto all = FindAll<T>(search);
    return all.empty() ? nullptr : all.front();
}

// The usual body of a manager's Instance(): the one found last time while it lives, else a new search.
template <class T>
Ref<T> FindCached() {
    static Ref<T> cached;
    if (!cached) cached = FindFirst<T>();
    return cached;
}

}  // namespace dravelin
