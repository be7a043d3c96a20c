#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace dravelin {

template <class T>
class Ref;

// Anything that a Ref can point at. It holds a slot of a global table for as long as it lives.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    // One entry of the table that Refs read.
    struct Slot {
        Tracked* target;
        std::uint32_t generation;
    };

private:
    template <class T>
    friend class Ref;

    [[noreturn]] static void ThrowEmpty(const std::type_info& pointerType);

    static Slot* slots_;  // Slot 0 is never used and stands for "none".
    std::uint32_t slot_;
};

// A pointer that reads as empty once its target is destroyed. Hold one wherever a pointer would outlive a call.
// `->` and `*` throw when it is empty; it converts to a plain pointer, which is null then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) {
        if (const Tracked* tracked = target) {
            slot_ = tracked->slot_;
            generation_ = Tracked::slots_[slot_].generation;
        }
    }
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return static_cast<T*>(Target()); }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) Tracked::ThrowEmpty(typeid(T*));
        return *target;
    }

private:
    Tracked* Target() const {
        const Tracked::Slot& slot = Tracked::slots_[slot_];
        return slot.generation == generation_ ? slot.target : nullptr;
    }

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace dravelin
