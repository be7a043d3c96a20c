#pragma once

#include <memory>

namespace dravelin {

// A plain object, not in any scene, of which the most recently constructed one is registered. Instance() makes one
// when there is none.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!registration_) owned_ = std::make_unique<T>();
        return static_cast<T&>(*registration_);
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() { registration_ = this; }
    // So that a registration never outlives its object.
    ~Singleton() {
        if (registration_ == this) registration_ = nullptr;
    }

private:
    static inline Singleton* registration_ = nullptr;
    static inline std::unique_ptr<T> owned_;
};

}  // namespace dravelin
