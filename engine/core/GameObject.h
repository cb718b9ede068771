#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Tag.h"
#include "engine/core/Transform.h"

namespace wg {

class Component;
class Runtime;

// The overridable calls that a component type defines (Component.h).
template <class T>
constexpr std::uint16_t ComponentCallsOf();

// A scene object: name, tag, active flag, parent and ordered children, a
// transform and components. It is active in the hierarchy when it and all
// its parents are active.
class GameObject final : public Object {
public:
    GameObject(Runtime& runtime, std::string name);
    ~GameObject() override;

    std::string name;
    Tag tag;

    Runtime& runtime() const { return _runtime; }
    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }
    bool CompareTag(TagId id) const { return tag.id() == id; }

    GameObject* parent() const { return _parent; }
    // Moves this object under a new parent (nullptr: a root of its scene).
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(_children.size()); }
    GameObject* GetChild(int index) const;
    int siblingIndex() const;
    // Moves this object after its siblings (an interface widget: drawn over them).
    void SetAsLastSibling();
    // Depth-first search of the descendants by name.
    GameObject* FindChild(std::string_view childName) const;
    bool IsDescendantOf(const GameObject& ancestor) const;
    bool destroyPending() const { return _destroyPending; }

    // Adds a component. On an object that is active, outside of building, the
    // component is created and enabled at once.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* component = owned.get();
        Attach(std::move(owned), ComponentCallsOf<T>());
        return component;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : _components)
            if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        return found;
    }
    // This object first, then its descendants depth-first; only those active
    // in the hierarchy unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : _children)
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    // This object first, then its parents.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->_parent)
            if (T* found = o->GetComponent<T>()) return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    // Changes whenever a component is added to this object or taken off it, so
    // systems that keep lists of an object's components know to look again.
    std::uint32_t componentsVersion() const { return _componentsVersion; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return _children; }

private:
    friend class Runtime;

    void Attach(std::unique_ptr<Component> component, std::uint16_t calls);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : _components)
            if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        for (const auto& child : _children) child->CollectInChildren<T>(found, includeInactive);
    }

    Runtime& _runtime;
    Transform _transform;
    bool _activeSelf = true;
    bool _destroyPending = false;
    bool _persistent = false;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::uint32_t _componentsVersion = 0;
};

// A template is a builder: instantiating it builds a fresh object tree whose
// components are created and enabled only once the builder has finished.
struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
};

}  // namespace wg
