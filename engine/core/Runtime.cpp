/*
 * Drives a world of game objects frame by frame and carries components through creation, enabling,
 * first activity, disabling and destruction. Object building is bracketed by BeginBuild and
 * EndBuild, so activation hooks run only once the outermost build has finished. Enabled components
 * enter index-based lists that Frame and RunFixedStep walk; disabling only blanks a slot, and
 * CompactLive closes the gaps when neither loop is running. Destruction and scene loads requested
 * inside a frame wait in queues or pending fields until its end. Hooks may create, disable or
 * destroy almost anything, which is why the loops use indices, swapped batches and weak
 * references.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/StateHash.h"
#include "engine/core/UncaughtError.h"

namespace wg {

namespace {
// Set by the constructor and put back by the destructor, so it is null while no runtime exists.
Runtime* currentRuntime = nullptr;
}

// Runtimes nest like a stack: each remembers the one that was current before it and restores that
// one when it goes. They must therefore be destroyed in reverse order of construction, or the
// restored pointer would name a runtime that is already gone.
Runtime::Runtime(uint64_t seed)
    : _previous(currentRuntime), _random(seed), _scheduler(*this), _platform(std::make_unique<Platform>()) {
    currentRuntime = this;
}

Runtime::~Runtime() {
    // Tear down like a scene unload so components see their disabling.
    UnloadScene();
    // Two passes, so every OnDisabled runs before the first OnDestroyed, and all persistent
    // objects still exist while either hook looks at its neighbours.
    for (auto& root : _persistentRoots)
        if (root->activeInHierarchy()) DeactivateTree(*root);
    for (auto& root : _persistentRoots) CallDestroyed(*root);
    _persistentRoots.clear();
    _scheduler.Clear();
    // Last in the body, so the hooks called above can still reach this runtime through Current().
    currentRuntime = _previous;
}

Runtime& Runtime::Current() {
    if (!currentRuntime) throw std::logic_error("no runtime is current");
    return *currentRuntime;
}

Runtime* Runtime::TryCurrent() {
    return currentRuntime;
}

// A null argument installs the default platform, so _platform always points at something; Frame
// and quitRequested use it without a check.
void Runtime::SetPlatform(std::unique_ptr<Platform> platform) {
    _platform = platform ? std::move(platform) : std::make_unique<Platform>();
}

std::unique_ptr<Platform> Runtime::ReleasePlatform() {
    std::unique_ptr<Platform> released = std::move(_platform);
    _platform = std::make_unique<Platform>();
    return released;
}

bool Runtime::quitRequested() const {
    return _quitRequested || _platform->QuitRequested();
}

// Hooks ----------------------------------------------------------------------

void Runtime::Call(Component& component, void (Component::*hook)(), const char* what) {
    // A hook that throws a std::exception is reported and the frame carries on. Callers set flags
    // such as _created or _started before the call, so a failed hook counts as done and is not
    // tried again.
    try {
        (component.*hook)();
    } catch (const std::exception& e) {
        UncaughtError::Report(std::string(what) + " of " + component.gameObject().name +
                              " failed: " + e.what());
    }
}

void Runtime::CreateAndEnable(Component& c) {
    if (!c._created) {
        c._created = true;
        Call(c, &Component::OnCreated, "OnCreated");
    }
    // Read after OnCreated on purpose: that hook may have disabled the component, asked for its
    // destruction, or already led to its enabling.
    if (c._enabled && !c._live && !c._destroyPending && c.gameObject().activeInHierarchy())
        EnableComponent(c);
}

// Precondition: the component is not live, since a second entry would overwrite its stored
// indices. The list slots are filled before OnEnabled, so a component that disables itself in that
// hook is found and blanked correctly.
void Runtime::EnableComponent(Component& c) {
    c._live = true;
    c._liveIndex = _live.size();
    _live.push_back(&c);
    if (c.Defines(ComponentCalls::kFrame)) {
        c._frameIndex = _framers.size();
        _framers.push_back(&c);
    }
    if (c.Defines(ComponentCalls::kFixedStep)) {
        c._stepIndex = _steppers.size();
        _steppers.push_back(&c);
    }
    Call(c, &Component::OnEnabled, "OnEnabled");
    // A component enabled, disabled and enabled again before its start is queued twice;
    // RunPendingStarts skips the second entry because _started is set by then.
    if (!c._started) _pendingStarts.emplace_back(&c);
}

void Runtime::DisableComponent(Component& c) {
    if (!c._live) return;
    c._live = false;
    // Blanked rather than erased: a loop over these lists may be under way, and erasing would
    // shift the entries after this one and make it skip a component. The comparison with &c guards
    // against an index that does not belong to this component in that list.
    if (c._liveIndex < _live.size() && _live[c._liveIndex] == &c) _live[c._liveIndex] = nullptr;
    if (c._frameIndex < _framers.size() && _framers[c._frameIndex] == &c) _framers[c._frameIndex] = nullptr;
    if (c._stepIndex < _steppers.size() && _steppers[c._stepIndex] == &c) _steppers[c._stepIndex] = nullptr;
    _scheduler.StopAll(c);
    Call(c, &Component::OnDisabled, "OnDisabled");
}

// Depth first: an object's own components are created and enabled one by one before its children
// are visited. Components already created or live are passed over, so calling it again for a child
// that its parent has already activated does nothing twice.
void Runtime::ActivateTree(GameObject& object) {
    if (!object._activeSelf || object._destroyPending) return;
    // A hook can destroy this object at once or switch it off, so after each one the reference and
    // the active state are checked before the object is touched further.
    Ref<GameObject> alive(&object);
    // Index loops: hooks may add components or children.
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component& c = *object._components[i];
        if (!c._created) {
            c._created = true;
            Call(c, &Component::OnCreated, "OnCreated");
            if (!alive || !object.activeInHierarchy()) return;
        }
        if (c._enabled && !c._live && !c._destroyPending) EnableComponent(c);
        if (!alive || !object.activeInHierarchy()) return;
    }
    for (size_t i = 0; i < object._children.size(); ++i) {
        ActivateTree(*object._children[i]);
        if (!alive || !object.activeInHierarchy()) return;
    }
}

void Runtime::DeactivateTree(GameObject& object) {
    for (size_t i = 0; i < object._components.size(); ++i) DisableComponent(*object._components[i]);
    // A child that is itself switched off is skipped with its subtree, as nothing below it is
    // active.
    for (size_t i = 0; i < object._children.size(); ++i)
        if (object._children[i]->_activeSelf) DeactivateTree(*object._children[i]);
}

void Runtime::RunPendingStarts() {
    while (!_pendingStarts.empty()) {
        // OnFirstActive may enable more components, which appends to _pendingStarts. Swapping the
        // queue out keeps this walk valid, and the outer loop runs again until no new starts have
        // been added.
        std::vector<Ref<Component>> batch;
        batch.swap(_pendingStarts);
        for (Ref<Component>& ref : batch) {
            Component* c = ref.get();
            if (!c || c->_started || !c->_live) continue;  // a disabled one is queued again when enabled
            c->_started = true;
            Call(*c, &Component::OnFirstActive, "OnFirstActive");
        }
    }
}

// Objects --------------------------------------------------------------------

GameObject* Runtime::CreateObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* object = owned.get();
    object->_parent = parent;
    if (parent) {
        // Persistence is inherited because SiblingsOf and scene unloading treat a tree as
        // belonging wholly to one side.
        object->_persistent = parent->_persistent;
        parent->_children.push_back(std::move(owned));
    } else {
        _sceneRoots.push_back(std::move(owned));
    }
    // During a build the object is only noted here, so its hooks run once its components and
    // children are in place.
    if (building()) _pendingActivation.emplace_back(object);
    return object;
}

GameObject* Runtime::Instantiate(const Template& tmpl, GameObject* parent) {
    BeginBuild();
    GameObject* root = CreateObject(tmpl.name, parent);
    try {
        if (tmpl.build) tmpl.build(*root);
    } catch (...) {
        // The build count must drop on failure too; otherwise it would never return to zero and
        // later objects would stay queued without being activated.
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
        // Placed after the template's own build, so these values win, and before EndBuild, so
        // OnCreated and OnEnabled already see the final placement.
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
    // Only the outermost build activates: with two nested builds the first call takes the count
    // from 2 to 1 and returns, the second takes it to 0 and goes on.
    if (--_building > 0) return;
    std::vector<Ref<GameObject>> batch;
    // The count is already 0 here, so a hook that instantiates something runs a complete build of
    // its own, with a fresh queue, before this batch continues.
    batch.swap(_pendingActivation);
    for (Ref<GameObject>& ref : batch)
        if (GameObject* o = ref.get(); o && o->activeInHierarchy()) ActivateTree(*o);
}

void Runtime::Destroy(GameObject* object) {
    if (!object || object->_destroyPending) return;
    // The flag makes repeated requests harmless and also keeps ActivateTree from enabling the
    // object while it waits in the queue.
    object->_destroyPending = true;
    _destroyQueue.emplace_back(object);
}

void Runtime::Destroy(Component* component) {
    if (!component || component->_destroyPending) return;
    component->_destroyPending = true;
    _componentDestroyQueue.emplace_back(component);
}

void Runtime::DestroyImmediate(GameObject* object) {
    if (object) DestroyNow(*object);
}

void Runtime::CallDestroyed(GameObject& object) {
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component& c = *object._components[i];
        // Clearing _created first gives each component at most one OnDestroyed, and one that never
        // had OnCreated gets none.
        if (c._created) {
            c._created = false;
            Call(c, &Component::OnDestroyed, "OnDestroyed");
        }
        _scheduler.StopAll(c);
    }
    for (size_t i = 0; i < object._children.size(); ++i) CallDestroyed(*object._children[i]);
}

// The order matters: the whole tree is disabled, then told of its destruction, then unlinked from
// its owner, and only then freed, so the hooks run while the tree is still intact.
void Runtime::DestroyNow(GameObject& object) {
    object._destroyPending = true;
    if (object.activeInHierarchy()) DeactivateTree(object);
    CallDestroyed(object);
    std::unique_ptr<GameObject> owned = Detach(object);
    owned.reset();
}

void Runtime::DestroyComponentNow(Component& component) {
    DisableComponent(component);
    if (component._created) {
        component._created = false;
        Call(component, &Component::OnDestroyed, "OnDestroyed");
    }
    _scheduler.StopAll(component);
    // Fetched before the erase, which frees the component and would leave nothing to ask for its
    // owner.
    GameObject& owner = component.gameObject();
    std::erase_if(owner._components, [&](const auto& c) { return c.get() == &component; });
    ++owner._componentsVersion;
}

void Runtime::ProcessDestroys() {
    // Hooks run here may request further destruction, so passes repeat until both queues are
    // empty. An object freed along with its parent earlier in a pass leaves a null reference and
    // is skipped.
    while (!_destroyQueue.empty() || !_componentDestroyQueue.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(_componentDestroyQueue);
        for (Ref<Component>& ref : components)
            if (Component* c = ref.get()) DestroyComponentNow(*c);
        std::vector<Ref<GameObject>> objects;
        objects.swap(_destroyQueue);
        for (Ref<GameObject>& ref : objects)
            if (GameObject* o = ref.get()) DestroyNow(*o);
    }
}

// Finds the list that owns the object from its present _parent and _persistent, so neither may be
// changed before the object has been detached.
std::vector<std::unique_ptr<GameObject>>& Runtime::SiblingsOf(GameObject& object) {
    if (object._parent) return object._parent->_children;
    return object._persistent ? _persistentRoots : _sceneRoots;
}

std::unique_ptr<GameObject> Runtime::Detach(GameObject& object) {
    auto& siblings = SiblingsOf(object);
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& o) { return o.get() == &object; });
    if (it == siblings.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    return owned;
}

void Runtime::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Only roots can sit in _persistentRoots, so a child leaves its parent first.
    if (object->_parent) object->SetParent(nullptr);
    if (object->_persistent) return;
    // Detached before marking, because the lookup still needs _persistent to be false to find it
    // among the scene roots.
    std::unique_ptr<GameObject> owned = Detach(*object);
    std::function<void(GameObject&)> mark = [&](GameObject& o) {
        o._persistent = true;
        for (auto& child : o._children) mark(*child);
    };
    mark(*object);
    _persistentRoots.push_back(std::move(owned));
}

// Visits parents before children and scene objects before persistent ones, inactive objects
// included. Find and FindWithTag keep the first match, so a scene object wins over a persistent
// one of the same name or tag.
void Runtime::ForEachObject(const std::function<void(GameObject&)>& visit) const {
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        visit(o);
        for (size_t i = 0; i < o._children.size(); ++i) walk(*o._children[i]);
    };
    for (size_t i = 0; i < _sceneRoots.size(); ++i) walk(*_sceneRoots[i]);
    for (size_t i = 0; i < _persistentRoots.size(); ++i) walk(*_persistentRoots[i]);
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
    return static_cast<size_t>(std::count_if(_live.begin(), _live.end(), [](Component* c) { return c; }));
}

// Must not run while a loop walks these lists. Order is kept and indices are rewritten: from [A,
// null, C], C moves from index 2 to 1, and DisableComponent relies on that stored number.
void Runtime::CompactLive() {
    std::erase(_live, nullptr);
    for (size_t i = 0; i < _live.size(); ++i) _live[i]->_liveIndex = i;
    std::erase(_framers, nullptr);
    for (size_t i = 0; i < _framers.size(); ++i) _framers[i]->_frameIndex = i;
    std::erase(_steppers, nullptr);
    for (size_t i = 0; i < _steppers.size(); ++i) _steppers[i]->_stepIndex = i;
}

// Frames ---------------------------------------------------------------------

void Runtime::AddFixedStepHook(const void* owner, FixedStepHook hook) {
    _fixedStepHooks.emplace_back(owner, std::move(hook));
}

void Runtime::RemoveFixedStepHooks(const void* owner) {
    std::erase_if(_fixedStepHooks, [owner](const auto& entry) { return entry.first == owner; });
}

void Runtime::RunFixedStep() {
    _clock.inFixedStep = true;
    // Hooks that read deltaTime see the step length during a step; the frame's own value is put
    // back at the end.
    _clock.deltaTime = _clock.fixedDeltaTime;
    RunPendingStarts();
    // Only the components that define the call: most of a crowd's do not.
    size_t count = _steppers.size();
    for (size_t i = 0; i < count; ++i)
        if (Component* c = _steppers[i]) Call(*c, &Component::OnFixedStep, "OnFixedStep");
    // By index: a hook may add another (a system made by a contact callback).
    for (size_t i = 0; i < _fixedStepHooks.size(); ++i) {
        FixedStepHook hook = _fixedStepHooks[i].second;  // a copy: the hook may remove itself
        if (hook) hook(_clock.fixedDeltaTime);
    }
    ++_clock.stepCount;
    _clock.inFixedStep = false;
    _clock.deltaTime = _clock.frameDeltaTime;
}

void Runtime::Frame(float realDeltaSeconds) {
    _inFrame = true;
    ++_clock.frameCount;
    _clock.unscaledDeltaTime = realDeltaSeconds;
    _clock.realTime += realDeltaSeconds;
    float scaled = realDeltaSeconds * _clock.timeScale;
    _clock.frameDeltaTime = scaled;
    _clock.deltaTime = scaled;
    _clock.gameTime += scaled;

    _framePhase = FramePhase::Events;
    _platform->PollEvents(*this);
    RunPendingStarts();

    // Fixed steps: a time scale of 0 runs none, and a change of the scale
    // inside a step holds back the rest of this frame's steps.
    _framePhase = FramePhase::Steps;
    if (_clock.timeScale > 0.0f) {
        _clock.accumulator += scaled;
        int steps = 0;
        const double step = _clock.fixedDeltaTime;
        // With a step of 0.02 and 0.05 accumulated, two steps run and 0.01 carries over. The small
        // tolerance lets a sum that rounding left just short of a full step still count.
        while (_clock.accumulator + 1e-7 >= step && steps < _clock.maxStepsPerFrame &&
               _clock.timeScale > 0.0f) {
            RunFixedStep();
            _clock.accumulator -= step;
            ++steps;
        }
        // At the step limit whole steps are dropped so a slow frame builds up no backlog: with a
        // step of 0.02, a limit of 5 and 0.25 accumulated, five steps leave 0.15, and the
        // remainder kept is 0.01.
        if (_clock.accumulator + 1e-7 >= step && steps >= _clock.maxStepsPerFrame)
            _clock.accumulator = std::fmod(_clock.accumulator, step);
        // The tolerance above can take a hair more than was there.
        if (_clock.accumulator < 0.0) _clock.accumulator = 0.0;
    }

    _framePhase = FramePhase::Updates;
    // Components enabled during the fixed steps get OnFirstActive before their first OnFrame.
    RunPendingStarts();
    size_t count = _framers.size();
    for (size_t i = 0; i < count; ++i)
        if (Component* c = _framers[i]) Call(*c, &Component::OnFrame, "OnFrame");

    _scheduler.ResumeFrameWaits();
    _scheduler.RunTimers();

    _platform->Render(*this);

    _scheduler.ResumeEndOfFrameWaits();
    // Nothing is walking the component lists any more, so objects can be freed and the blank slots
    // closed.
    ProcessDestroys();
    CompactLive();
    _inFrame = false;
    _framePhase = FramePhase::Idle;

    if (_asyncArmed) {
        // The request is taken out of the members before loading, so a hook of the new scene can
        // ask for another asynchronous load without having it overwritten.
        _asyncArmed = false;
        int index = _pendingAsyncIndex;
        std::shared_ptr<SceneLoad> load = std::move(_pendingAsync);
        DoLoad(index);
        if (load) load->_done = true;
    } else if (_pendingAsync) {
        _asyncArmed = true;  // an asynchronous load lands at the end of the next frame
    }
    // Comes after the asynchronous branch, so if both fall due in one frame the plain load's scene
    // is the one that remains.
    if (_pendingLoad >= 0) {
        int index = _pendingLoad;
        _pendingLoad = -1;
        DoLoad(index);
    }
}

// Scenes ---------------------------------------------------------------------

int Runtime::AddScene(std::string name, SceneBuilder build) {
    _buildList.push_back({std::move(name), std::move(build)});
    return static_cast<int>(_buildList.size()) - 1;
}

// Names need not be unique; the first scene added under a name is the one found.
int Runtime::SceneIndex(std::string_view name) const {
    for (size_t i = 0; i < _buildList.size(); ++i)
        if (_buildList[i].name == name) return static_cast<int>(i);
    return -1;
}

void Runtime::LoadScene(int index) {
    if (index < 0 || index >= sceneCount()) {
        Log::Error("Scene " + std::to_string(index) + " is not in the build list");
        return;
    }
    // Unloading compacts the lists the frame is walking, so it has to wait. Several requests in
    // one frame share one field, and the last wins.
    if (_inFrame)
        _pendingLoad = index;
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
    _pendingAsync = load;
    _pendingAsyncIndex = index;
    _asyncArmed = false;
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

// All roots are disabled, then all notified, then all freed, so a hook can still reach objects in
// other trees of the scene. Persistent roots are left alone.
void Runtime::UnloadScene() {
    for (auto& root : _sceneRoots)
        if (root->activeInHierarchy()) DeactivateTree(*root);
    for (auto& root : _sceneRoots) CallDestroyed(*root);
    _sceneRoots.clear();
    _destroyQueue.clear();
    _componentDestroyQueue.clear();
    CompactLive();
}

void Runtime::DoLoad(int index) {
    UnloadScene();
    _activeSceneIndex = index;
    _activeSceneName = _buildList[static_cast<size_t>(index)].name;
    // The whole scene is built before any hook runs, so OnCreated can find objects that were added
    // later in the builder.
    BeginBuild();
    try {
        _buildList[static_cast<size_t>(index)].build(*this);
    } catch (const std::exception& e) {
        UncaughtError::Report("Building scene '" + _activeSceneName + "' failed: " + e.what());
    }
    EndBuild();
    // OnFirstActive runs as part of the load, not in the next frame.
    RunPendingStarts();
}

// Inactive objects are left out, and so are the clock, the generator and component data: two
// worlds that differ only in those give the same hash.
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
