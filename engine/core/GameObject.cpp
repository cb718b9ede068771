#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

namespace wg {

GameObject::GameObject(Runtime& runtime, std::string objectName)
    : name(std::move(objectName)), runtime_(runtime), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool parentActive = !parent_ || parent_->activeInHierarchy();
    if (!active) {
        if (parentActive && !runtime_.building()) runtime_.DeactivateTree(*this);
        activeSelf_ = false;
        return;
    }
    activeSelf_ = true;
    if (parentActive && !runtime_.building() && !destroyPending_) runtime_.ActivateTree(*this);
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

int GameObject::siblingIndex() const {
    const auto& siblings = const_cast<Runtime&>(runtime_).SiblingsOf(const_cast<GameObject&>(*this));
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

GameObject* GameObject::FindChild(std::string_view childName) const {
    for (const auto& child : children_) {
        if (child->name == childName) return child.get();
        if (GameObject* deeper = child->FindChild(childName)) return deeper;
    }
    return nullptr;
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent == this || (newParent && newParent->IsDescendantOf(*this))) return;  // no cycles
    bool wasActive = activeInHierarchy();
    glm::vec3 worldPosition = transform_.position();
    glm::quat worldRotation = transform_.rotation();
    glm::vec3 worldScale = transform_.lossyScale();

    std::unique_ptr<GameObject> self = runtime_.Detach(*this);
    parent_ = newParent;
    transform_.MarkWorldDirty();
    if (newParent)
        newParent->children_.push_back(std::move(self));
    else
        (persistent_ ? runtime_.persistentRoots_ : runtime_.sceneRoots_).push_back(std::move(self));

    if (worldPositionStays) {
        transform_.SetPosition(worldPosition);
        transform_.SetRotation(worldRotation);
        glm::vec3 parentScale = newParent ? newParent->transform_.lossyScale() : glm::vec3(1.0f);
        transform_.SetLocalScale(worldScale / glm::max(parentScale, glm::vec3(1e-6f)));
    }

    bool nowActive = activeInHierarchy();
    if (runtime_.building() || destroyPending_) return;
    if (wasActive && !nowActive)
        runtime_.DeactivateTree(*this);
    else if (!wasActive && nowActive)
        runtime_.ActivateTree(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    if (!runtime_.building() && !destroyPending_ && activeInHierarchy()) runtime_.CreateAndEnable(c);
}

}  // namespace wg
