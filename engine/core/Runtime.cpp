#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/StateHash.h"

namespace wg {

namespace {
Runtime* currentRuntime = nullptr;
}

Runtime::Runtime(uint64_t seed)
    : previous_(currentRuntime), random_(seed), scheduler_(*this), platform_(std::make_unique<Platform>()) {
    currentRuntime = this;
}

Runtime::~Runtime() {
    // Tear down like a scene unload so components see their disabling.
    UnloadScene();
    for (auto& root : persistentRoots_)
        if (root->activeInHierarchy()) DeactivateTree(*root);
    for (auto& root : persistentRoots_) CallDestroyed(*root);
    persistentRoots_.clear();
    scheduler_.Clear();
    currentRuntime = previous_;
}

Runtime& Runtime::Current() {
    if (!currentRuntime) throw std::logic_error("no runtime is current");
    return *currentRuntime;
}

Runtime* Runtime::TryCurrent() { return currentRuntime; }

void Runtime::SetPlatform(std::unique_ptr<Platform> platform) {
    platform_ = platform ? std::move(platform) : std::make_unique<Platform>();
}

bool Runtime::quitRequested() const { return quitRequested_ || platform_->QuitRequested(); }

// Hooks ----------------------------------------------------------------------

void Runtime::Call(Component& component, void (Component::*hook)(), const char* what) {
    try {
        (component.*hook)();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " of " + component.gameObject().name + " failed: " + e.what());
    }
}

void Runtime::CreateAndEnable(Component& c) {
    if (!c.created_) {
        c.created_ = true;
        Call(c, &Component::OnCreated, "OnCreated");
    }
    if (c.enabled_ && !c.live_ && !c.destroyPending_ && c.gameObject().activeInHierarchy()) EnableComponent(c);
}

void Runtime::EnableComponent(Component& c) {
    c.live_ = true;
    c.liveIndex_ = live_.size();
    live_.push_back(&c);
    Call(c, &Component::OnEnabled, "OnEnabled");
    if (!c.started_) pendingStarts_.emplace_back(&c);
}

void Runtime::DisableComponent(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    if (c.liveIndex_ < live_.size() && live_[c.liveIndex_] == &c) live_[c.liveIndex_] = nullptr;
    scheduler_.StopAll(c);
    Call(c, &Component::OnDisabled, "OnDisabled");
}

void Runtime::ActivateTree(GameObject& object) {
    if (!object.activeSelf_ || object.destroyPending_) return;
    Ref<GameObject> alive(&object);
    // Index loops: hooks may add components or children.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (!c.created_) {
            c.created_ = true;
            Call(c, &Component::OnCreated, "OnCreated");
            if (!alive || !object.activeInHierarchy()) return;
        }
        if (c.enabled_ && !c.live_ && !c.destroyPending_) EnableComponent(c);
        if (!alive || !object.activeInHierarchy()) return;
    }
    for (size_t i = 0; i < object.children_.size(); ++i) {
        ActivateTree(*object.children_[i]);
        if (!alive || !object.activeInHierarchy()) return;
    }
}

void Runtime::DeactivateTree(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) DisableComponent(*object.components_[i]);
    for (size_t i = 0; i < object.children_.size(); ++i)
        if (object.children_[i]->activeSelf_) DeactivateTree(*object.children_[i]);
}

void Runtime::RunPendingStarts() {
    while (!pendingStarts_.empty()) {
        std::vector<Ref<Component>> batch;
        batch.swap(pendingStarts_);
        for (Ref<Component>& ref : batch) {
            Component* c = ref.get();
            if (!c || c->started_ || !c->live_) continue;  // a disabled one is queued again when enabled
            c->started_ = true;
            Call(*c, &Component::OnFirstActive, "OnFirstActive");
        }
    }
}

// Objects --------------------------------------------------------------------

GameObject* Runtime::CreateObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* object = owned.get();
    object->parent_ = parent;
    if (parent) {
        object->persistent_ = parent->persistent_;
        parent->children_.push_back(std::move(owned));
    } else {
        sceneRoots_.push_back(std::move(owned));
    }
    if (building()) pendingActivation_.emplace_back(object);
    return object;
}

GameObject* Runtime::Instantiate(const Template& tmpl, GameObject* parent) {
    BeginBuild();
    GameObject* root = CreateObject(tmpl.name, parent);
    try {
        if (tmpl.build) tmpl.build(*root);
    } catch (...) {
        EndBuild();
        throw;
    }
    EndBuild();
    return root;
}

GameObject* Runtime::Instantiate(const Template& tmpl, const glm::vec3& position, const glm::quat& rotation,
                                 GameObject* parent) {
    BeginBuild();
    GameObject* root = CreateObject(tmpl.name, parent);
    try {
        if (tmpl.build) tmpl.build(*root);
        root->transform().SetPosition(position);
        root->transform().SetRotation(rotation);
    } catch (...) {
        EndBuild();
        throw;
    }
    EndBuild();
    return root;
}

void Runtime::EndBuild() {
    if (--building_ > 0) return;
    std::vector<Ref<GameObject>> batch;
    batch.swap(pendingActivation_);
    for (Ref<GameObject>& ref : batch)
        if (GameObject* o = ref.get(); o && o->activeInHierarchy()) ActivateTree(*o);
}

void Runtime::Destroy(GameObject* object) {
    if (!object || object->destroyPending_) return;
    object->destroyPending_ = true;
    destroyQueue_.emplace_back(object);
}

void Runtime::Destroy(Component* component) {
    if (!component || component->destroyPending_) return;
    component->destroyPending_ = true;
    componentDestroyQueue_.emplace_back(component);
}

void Runtime::DestroyImmediate(GameObject* object) {
    if (object) DestroyNow(*object);
}

void Runtime::CallDestroyed(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.created_) {
            c.created_ = false;
            Call(c, &Component::OnDestroyed, "OnDestroyed");
        }
        scheduler_.StopAll(c);
    }
    for (size_t i = 0; i < object.children_.size(); ++i) CallDestroyed(*object.children_[i]);
}

void Runtime::DestroyNow(GameObject& object) {
    object.destroyPending_ = true;
    if (object.activeInHierarchy()) DeactivateTree(object);
    CallDestroyed(object);
    std::unique_ptr<GameObject> owned = Detach(object);
    owned.reset();
}

void Runtime::DestroyComponentNow(Component& component) {
    DisableComponent(component);
    if (component.created_) {
        component.created_ = false;
        Call(component, &Component::OnDestroyed, "OnDestroyed");
    }
    scheduler_.StopAll(component);
    auto& list = component.gameObject().components_;
    std::erase_if(list, [&](const auto& c) { return c.get() == &component; });
}

void Runtime::ProcessDestroys() {
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(componentDestroyQueue_);
        for (Ref<Component>& ref : components)
            if (Component* c = ref.get()) DestroyComponentNow(*c);
        std::vector<Ref<GameObject>> objects;
        objects.swap(destroyQueue_);
        for (Ref<GameObject>& ref : objects)
            if (GameObject* o = ref.get()) DestroyNow(*o);
    }
}

std::vector<std::unique_ptr<GameObject>>& Runtime::SiblingsOf(GameObject& object) {
    if (object.parent_) return object.parent_->children_;
    return object.persistent_ ? persistentRoots_ : sceneRoots_;
}

std::unique_ptr<GameObject> Runtime::Detach(GameObject& object) {
    auto& siblings = SiblingsOf(object);
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& o) { return o.get() == &object; });
    if (it == siblings.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    return owned;
}

void Runtime::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->parent_) object->SetParent(nullptr);
    if (object->persistent_) return;
    std::unique_ptr<GameObject> owned = Detach(*object);
    std::function<void(GameObject&)> mark = [&](GameObject& o) {
        o.persistent_ = true;
        for (auto& child : o.children_) mark(*child);
    };
    mark(*object);
    persistentRoots_.push_back(std::move(owned));
}

void Runtime::ForEachObject(const std::function<void(GameObject&)>& visit) const {
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        visit(o);
        for (size_t i = 0; i < o.children_.size(); ++i) walk(*o.children_[i]);
    };
    for (size_t i = 0; i < sceneRoots_.size(); ++i) walk(*sceneRoots_[i]);
    for (size_t i = 0; i < persistentRoots_.size(); ++i) walk(*persistentRoots_[i]);
}

GameObject* Runtime::Find(std::string_view name) const {
    GameObject* found = nullptr;
    ForEachObject([&](GameObject& o) {
        if (!found && o.name == name && o.activeInHierarchy()) found = &o;
    });
    return found;
}

GameObject* Runtime::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    ForEachObject([&](GameObject& o) {
        if (!found && o.tag == tag && o.activeInHierarchy()) found = &o;
    });
    return found;
}

std::vector<GameObject*> Runtime::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    ForEachObject([&](GameObject& o) {
        if (o.tag == tag && o.activeInHierarchy()) found.push_back(&o);
    });
    return found;
}

size_t Runtime::liveComponentCount() const {
    return static_cast<size_t>(std::count_if(live_.begin(), live_.end(), [](Component* c) { return c; }));
}

void Runtime::CompactLive() {
    std::erase(live_, nullptr);
    for (size_t i = 0; i < live_.size(); ++i) live_[i]->liveIndex_ = i;
}

// Frames ---------------------------------------------------------------------

void Runtime::AddFixedStepHook(const void* owner, FixedStepHook hook) {
    fixedStepHooks_.emplace_back(owner, std::move(hook));
}

void Runtime::RemoveFixedStepHooks(const void* owner) {
    std::erase_if(fixedStepHooks_, [owner](const auto& entry) { return entry.first == owner; });
}

void Runtime::RunFixedStep() {
    clock_.inFixedStep = true;
    clock_.deltaTime = clock_.fixedDeltaTime;
    RunPendingStarts();
    size_t count = live_.size();
    for (size_t i = 0; i < count; ++i)
        if (Component* c = live_[i]) Call(*c, &Component::OnFixedStep, "OnFixedStep");
    // By index: a hook may add another (a system made by a contact callback).
    for (size_t i = 0; i < fixedStepHooks_.size(); ++i) {
        FixedStepHook hook = fixedStepHooks_[i].second;  // a copy: the hook may remove itself
        if (hook) hook(clock_.fixedDeltaTime);
    }
    ++clock_.stepCount;
    clock_.inFixedStep = false;
    clock_.deltaTime = clock_.frameDeltaTime;
}

void Runtime::Frame(float realDeltaSeconds) {
    inFrame_ = true;
    ++clock_.frameCount;
    clock_.unscaledDeltaTime = realDeltaSeconds;
    clock_.realTime += realDeltaSeconds;
    float scaled = realDeltaSeconds * clock_.timeScale;
    clock_.frameDeltaTime = scaled;
    clock_.deltaTime = scaled;
    clock_.gameTime += scaled;

    platform_->PollEvents(*this);
    RunPendingStarts();

    // Fixed steps: a time scale of 0 runs none, and a change of the scale
    // inside a step holds back the rest of this frame's steps.
    if (clock_.timeScale > 0.0f) {
        clock_.accumulator += scaled;
        int steps = 0;
        const double step = clock_.fixedDeltaTime;
        while (clock_.accumulator + 1e-7 >= step && steps < clock_.maxStepsPerFrame && clock_.timeScale > 0.0f) {
            RunFixedStep();
            clock_.accumulator -= step;
            ++steps;
        }
        if (clock_.accumulator + 1e-7 >= step && steps >= clock_.maxStepsPerFrame)
            clock_.accumulator = std::fmod(clock_.accumulator, step);
        if (clock_.accumulator < 0.0) clock_.accumulator = 0.0;
    }

    RunPendingStarts();
    size_t count = live_.size();
    for (size_t i = 0; i < count; ++i)
        if (Component* c = live_[i]) Call(*c, &Component::OnFrame, "OnFrame");

    scheduler_.ResumeFrameWaits();
    scheduler_.RunTimers();

    platform_->Render(*this);

    scheduler_.ResumeEndOfFrameWaits();
    ProcessDestroys();
    CompactLive();
    inFrame_ = false;

    if (asyncArmed_) {
        asyncArmed_ = false;
        int index = pendingAsyncIndex_;
        std::shared_ptr<SceneLoad> load = std::move(pendingAsync_);
        DoLoad(index);
        if (load) load->done_ = true;
    } else if (pendingAsync_) {
        asyncArmed_ = true;  // an asynchronous load lands at the end of the next frame
    }
    if (pendingLoad_ >= 0) {
        int index = pendingLoad_;
        pendingLoad_ = -1;
        DoLoad(index);
    }
}

// Scenes ---------------------------------------------------------------------

int Runtime::AddScene(std::string name, SceneBuilder build) {
    buildList_.push_back({std::move(name), std::move(build)});
    return static_cast<int>(buildList_.size()) - 1;
}

int Runtime::SceneIndex(std::string_view name) const {
    for (size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i].name == name) return static_cast<int>(i);
    return -1;
}

void Runtime::LoadScene(int index) {
    if (index < 0 || index >= sceneCount()) {
        Log::Error("Scene " + std::to_string(index) + " is not in the build list");
        return;
    }
    if (inFrame_)
        pendingLoad_ = index;
    else
        DoLoad(index);
}

void Runtime::LoadScene(std::string_view name) {
    int index = SceneIndex(name);
    if (index < 0) {
        Log::Error("Scene '" + std::string(name) + "' is not in the build list");
        return;
    }
    LoadScene(index);
}

std::shared_ptr<SceneLoad> Runtime::LoadSceneAsync(int index) {
    auto load = std::make_shared<SceneLoad>();
    if (index < 0 || index >= sceneCount()) {
        Log::Error("Scene " + std::to_string(index) + " is not in the build list");
        return load;
    }
    pendingAsync_ = load;
    pendingAsyncIndex_ = index;
    asyncArmed_ = false;
    return load;
}

std::shared_ptr<SceneLoad> Runtime::LoadSceneAsync(std::string_view name) {
    int index = SceneIndex(name);
    if (index < 0) {
        Log::Error("Scene '" + std::string(name) + "' is not in the build list");
        return std::make_shared<SceneLoad>();
    }
    return LoadSceneAsync(index);
}

void Runtime::UnloadScene() {
    for (auto& root : sceneRoots_)
        if (root->activeInHierarchy()) DeactivateTree(*root);
    for (auto& root : sceneRoots_) CallDestroyed(*root);
    sceneRoots_.clear();
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    CompactLive();
}

void Runtime::DoLoad(int index) {
    UnloadScene();
    activeSceneIndex_ = index;
    activeSceneName_ = buildList_[static_cast<size_t>(index)].name;
    BeginBuild();
    try {
        buildList_[static_cast<size_t>(index)].build(*this);
    } catch (const std::exception& e) {
        Log::Error("Building scene '" + activeSceneName_ + "' failed: " + e.what());
    }
    EndBuild();
    RunPendingStarts();
}

uint64_t Runtime::HashState() const {
    StateHash hash;
    ForEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        hash.Add(std::string_view(o.name));
        hash.Add(o.transform().position());
        hash.Add(o.transform().rotation());
    });
    return hash.value();
}

}  // namespace wg
