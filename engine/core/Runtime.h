#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"

namespace wg {

// Progress of an asynchronous scene load; done once the new scene is in.
class SceneLoad {
public:
    bool isDone() const { return _done; }
    float progress() const { return _done ? 1.0f : 0.0f; }

private:
    friend class Runtime;
    bool _done = false;
};

// The world the components live in: objects and their lifecycle, scenes,
// time, routines, randomness and the platform. Exactly one runtime
// is current at a time; game code reaches it through Runtime::Current().
class Runtime {
public:
    explicit Runtime(uint64_t seed = 1);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* TryCurrent();

    Clock& clock() { return _clock; }
    const Clock& clock() const { return _clock; }
    RandomSource& random() { return _random; }
    const RandomSource& random() const { return _random; }
    Scheduler& scheduler() { return _scheduler; }
    Platform& platform() { return *_platform; }
    void SetPlatform(std::unique_ptr<Platform> platform);
    // Hands the platform over (a window moving on to another runtime); this runtime is
    // left with one that does nothing.
    std::unique_ptr<Platform> ReleasePlatform();

    // One frame: events, fixed steps, frame updates, routines and timers,
    // render, end-of-frame routines and deferred destruction.
    void Frame(float realDeltaSeconds);
    bool inFrame() const { return _inFrame; }
    // Where the frame under way stands: the platform's events (and the first-active calls
    // after them), the fixed steps, or the updates after them (frame updates, routines,
    // timers, drawing, the end of the frame). A replay notes which a press came in.
    enum class FramePhase { Idle, Events, Steps, Updates };
    FramePhase framePhase() const { return _framePhase; }

    // Objects --------------------------------------------------------------
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    GameObject* Instantiate(const Template& tmpl, GameObject* parent = nullptr);
    GameObject* Instantiate(const Template& tmpl, const glm::vec3& position, const glm::quat& rotation,
                            GameObject* parent = nullptr);
    // Deferred to the end of the frame.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DestroyImmediate(GameObject* object);
    void DontDestroyOnLoad(GameObject* object);

    GameObject* Find(std::string_view name) const;  // active objects only
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    void ForEachObject(const std::function<void(GameObject&)>& visit) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        ForEachObject([&](GameObject& o) {
            if (!found && (includeInactive || o.activeInHierarchy())) found = o.GetComponent<T>();
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        ForEachObject([&](GameObject& o) {
            if (includeInactive || o.activeInHierarchy())
                for (T* c : o.GetComponents<T>()) found.push_back(c);
        });
        return found;
    }
    size_t liveComponentCount() const;

    // Scenes ---------------------------------------------------------------
    using SceneBuilder = std::function<void(Runtime&)>;
    int AddScene(std::string name, SceneBuilder build);
    int sceneCount() const { return static_cast<int>(_buildList.size()); }
    int SceneIndex(std::string_view name) const;  // -1 when not in the list
    const std::string& sceneName(int index) const { return _buildList.at(index).name; }
    // Replaces every loaded scene; objects kept alive across loads stay. From
    // inside a frame the load happens at the end of that frame.
    void LoadScene(int index);
    void LoadScene(std::string_view name);
    std::shared_ptr<SceneLoad> LoadSceneAsync(int index);
    std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);
    const std::string& activeSceneName() const { return _activeSceneName; }
    int activeSceneIndex() const { return _activeSceneIndex; }

    // Hash of every active object's name, position and rotation.
    uint64_t HashState() const;

    void RequestQuit() { _quitRequested = true; }
    bool quitRequested() const;

    // Engine systems beside the core (interface, input, audio, rendering): one of each
    // type per runtime, made on first use. They outlive every component, because the
    // member is destroyed after the destructor has torn the scenes down.
    template <class T>
    T& system() {
        static const char key = 0;
        for (auto& [k, s] : _systems)
            if (k == &key) return *static_cast<T*>(s.get());
        auto made = std::make_shared<T>(*this);
        T& ref = *made;
        _systems.emplace_back(&key, std::move(made));
        return ref;
    }

    // Work of an engine system once per fixed step, after every component's OnFixedStep
    // (the physics world steps and delivers its contacts here). Hooks run in the order
    // they were added; one added during a step runs from that step on.
    using FixedStepHook = std::function<void(float fixedDeltaTime)>;
    void AddFixedStepHook(const void* owner, FixedStepHook hook);
    void RemoveFixedStepHooks(const void* owner);

private:
    friend class GameObject;
    friend class Component;

    bool building() const { return _building > 0; }
    void BeginBuild() { ++_building; }
    void EndBuild();
    void ActivateTree(GameObject& object);
    void DeactivateTree(GameObject& object);
    void CreateAndEnable(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void RunPendingStarts();
    void RunFixedStep();
    void ProcessDestroys();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void CallDestroyed(GameObject& object);
    void CompactLive();
    void DoLoad(int index);
    void UnloadScene();
    std::vector<std::unique_ptr<GameObject>>& SiblingsOf(GameObject& object);
    std::unique_ptr<GameObject> Detach(GameObject& object);
    void Call(Component& component, void (Component::*hook)(), const char* what);

    struct SceneEntry {
        std::string name;
        SceneBuilder build;
    };

    Runtime* _previous = nullptr;
    Clock _clock;
    RandomSource _random;
    Scheduler _scheduler;
    std::unique_ptr<Platform> _platform;

    std::vector<std::unique_ptr<GameObject>> _sceneRoots;
    std::vector<std::unique_ptr<GameObject>> _persistentRoots;
    std::vector<Component*> _live;
    // The live components that define OnFrame, and OnFixedStep, in the order of _live.
    std::vector<Component*> _framers;
    std::vector<Component*> _steppers;
    std::vector<Ref<Component>> _pendingStarts;
    std::vector<Ref<GameObject>> _pendingActivation;
    std::vector<Ref<GameObject>> _destroyQueue;
    std::vector<Ref<Component>> _componentDestroyQueue;
    int _building = 0;
    bool _inFrame = false;
    FramePhase _framePhase = FramePhase::Idle;
    bool _quitRequested = false;

    std::vector<SceneEntry> _buildList;
    std::string _activeSceneName;
    int _activeSceneIndex = -1;
    int _pendingLoad = -1;
    std::shared_ptr<SceneLoad> _pendingAsync;
    int _pendingAsyncIndex = -1;
    bool _asyncArmed = false;

    // Before _systems, so a system can take its hooks out as it goes.
    std::vector<std::pair<const void*, FixedStepHook>> _fixedStepHooks;
    std::vector<std::pair<const void*, std::shared_ptr<void>>> _systems;
};

}  // namespace wg
