/*
 * Keeps the object tree and its active state in step, while the runtime does the actual
 * activating. An object is active only while its own flag and those of its parents are set, so
 * SetActive, SetParent and Attach work out that combined state before they call the runtime. While
 * the runtime is building they change flags, links and lists but activate nothing. Parents own
 * their children, and the runtime's lists own the roots.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

namespace wg {

GameObject::GameObject(Runtime& runtime, std::string objectName)
    : name(std::move(objectName)), _runtime(runtime), _transform(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->_parent)
        if (!o->_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    bool parentActive = !_parent || _parent->activeInHierarchy();
    // The flag is cleared after DeactivateTree, so the tree still counts as active while it is
    // taken down. Activation sets the flag first, for the same reason. Under an inactive parent
    // only the flag changes.
    if (!active) {
        if (parentActive && !_runtime.building()) _runtime.DeactivateTree(*this);
        _activeSelf = false;
        return;
    }
    _activeSelf = true;
    if (parentActive && !_runtime.building() && !_destroyPending) _runtime.ActivateTree(*this);
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return _children[static_cast<size_t>(index)].get();
}

int GameObject::siblingIndex() const {
    const auto& siblings = const_cast<Runtime&>(_runtime).SiblingsOf(const_cast<GameObject&>(*this));
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetAsLastSibling() {
    auto& siblings = _runtime.SiblingsOf(*this);
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& o) { return o.get() == this; });
    if (it != siblings.end()) std::rotate(it, it + 1, siblings.end());
}

GameObject* GameObject::FindChild(std::string_view childName) const {
    for (const auto& child : _children) {
        if (child->name == childName) return child.get();
        // A match deep under the first child wins over a later direct child.
        if (GameObject* deeper = child->FindChild(childName)) return deeper;
    }
    return nullptr;
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* o = _parent; o; o = o->_parent)
        if (o == &ancestor) return true;
    return false;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == _parent) return;
    if (newParent == this || (newParent && newParent->IsDescendantOf(*this))) return;  // no cycles
    bool wasActive = activeInHierarchy();
    // The world pose is read before the detach, while the old parent chain still defines it.
    glm::vec3 worldPosition = _transform.position();
    glm::quat worldRotation = _transform.rotation();
    glm::vec3 worldScale = _transform.lossyScale();

    std::unique_ptr<GameObject> self = _runtime.Detach(*this);
    _parent = newParent;
    _transform.MarkWorldDirty();
    if (newParent)
        newParent->_children.push_back(std::move(self));
    else
        (_persistent ? _runtime._persistentRoots : _runtime._sceneRoots).push_back(std::move(self));

    if (worldPositionStays) {
        _transform.SetPosition(worldPosition);
        _transform.SetRotation(worldRotation);
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5. The floor of 1e-6
        // avoids dividing by a zero parent scale.
        glm::vec3 parentScale = newParent ? newParent->_transform.lossyScale() : glm::vec3(1.0f);
        _transform.SetLocalScale(worldScale / glm::max(parentScale, glm::vec3(1e-6f)));
    }

    bool nowActive = activeInHierarchy();
    if (_runtime.building() || _destroyPending) return;
    // A move between two active parents calls neither.
    if (wasActive && !nowActive)
        _runtime.DeactivateTree(*this);
    else if (!wasActive && nowActive)
        _runtime.ActivateTree(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component, std::uint16_t calls) {
    Component& c = *component;
    c._gameObject = this;
    c._calls = calls;
    _components.push_back(std::move(component));
    // The back link, call mask and version are set before CreateAndEnable, so the component is
    // fully attached when its first calls run.
    ++_componentsVersion;
    if (!_runtime.building() && !_destroyPending && activeInHierarchy()) _runtime.CreateAndEnable(c);
}

}  // namespace wg
