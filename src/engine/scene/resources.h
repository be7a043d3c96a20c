#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace dravelin {

// Assets by type and name. Content registers how to make each; it is made on first use and shared from then on.
// A template is loaded as `Resources::Load<const Template>(name)`.
class Resources {
public:
    template <class T>
    static void Register(std::string name, std::function<std::shared_ptr<T>()> make) {
        RegisterUntyped(typeid(T), std::move(name), [make = std::move(make)]() -> Untyped { return make(); });
    }

    // Null when there is none of that name and type.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view name) {
        return Typed<T>(LoadUntyped(typeid(T), name));
    }

    // Among those made so far, the first; else null.
    template <class T>
    static std::shared_ptr<T> FirstLoaded() {
        return Typed<T>(FirstLoadedUntyped(typeid(T)));
    }

    // Lets go of an asset; it is freed with its last user, and made anew by the next Load.
    static void Release(const void* asset);

private:
    using Untyped = std::shared_ptr<const void>;

    template <class T>
    static std::shared_ptr<T> Typed(const Untyped& asset) {
        return std::static_pointer_cast<T>(std::const_pointer_cast<void>(asset));
    }

    static void RegisterUntyped(const std::type_info& type, std::string name, std::function<Untyped()> make);
    static Untyped LoadUntyped(const std::type_info& type, std::string_view name);
    static Untyped FirstLoadedUntyped(const std::type_info& type);
};

}  // namespace dravelin
