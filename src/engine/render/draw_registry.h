#pragma once

#include <algorithm>
#include <vector>

namespace dravelin {

class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;

// The running components that drawing looks at, each in the order it began to run. Components join when enabled
// and leave when disabled, so a frame never searches the scene.
template <class T>
class DrawList {
public:
    void Add(T* item) {
        if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
    }
    void Remove(T* item) { std::erase(items_, item); }
    const std::vector<T*>& Items() const { return items_; }

private:
    std::vector<T*> items_;
};

struct DrawRegistry {
    static inline DrawList<Camera> cameras;
    static inline DrawList<Light> lights;
    static inline DrawList<MeshRenderer> meshRenderers;
    static inline DrawList<ParticleSystem> particleSystems;
    static inline DrawList<SpriteRenderer> sprites;
};

}  // namespace dravelin
