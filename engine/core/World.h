#pragma once
// World: every live object, the scenes, the clocks, the routines, and the frame loop.
//
// THE FRAME (World::Step), in this order — much game logic depends on it:
//   1. Input: every system's PollInput().
//   2. Start for components that have not started yet (so a component created before the
//      frame has started before its first FixedUpdate), then zero or more fixed steps of
//      fixedDeltaTime (0.02 s) of scaled time, each: FixedUpdate of every active enabled
//      component; every system's FixedStep() (physics step and its trigger callbacks);
//      routines waiting for FixedStep().
//   3. Start for components that have not started (those created during the fixed steps);
//      Update; routines waiting for NextFrame, Seconds, RealSeconds or Until.
//   4. LateUpdate.
//   5. Render: every system's Render(alpha), alpha = leftover fixed time / fixedDeltaTime, so
//      poses can be interpolated between the last two physics states.
//   6. Routines waiting for EndOfFrame; deferred destruction (OnDisable, OnDestroy, then
//      the memory goes); a pending scene load completes (old scene unloaded, new scene built:
//      Awake and OnEnable of its objects, then sceneLoaded; their Start comes next frame).
//
// Lifecycle of one component: Awake once, when its object is first active in the hierarchy
// (at once for AddComponent on an active object); OnEnable each time it becomes enabled and
// active; Start once, before its first FixedUpdate/Update; OnDisable when it stops being
// enabled and active (and before OnDestroy); OnDestroy once, if it was awoken. Components are
// visited in creation order; components created during a pass join the next pass. Components
// marked for destruction get no further callbacks except OnDisable/OnDestroy, and their
// routines stop when Destroy is called.
//
// The frame visits only work: the world keeps, in creation order, a list per phase of the
// components whose type overrides FixedUpdate, Update or LateUpdate (see ComponentPhases.h), and
// a list of those still to start, scanned only after the registry changed (a component can only
// become startable by being created, enabled or activated).

#include <any>
#include <functional>
#include <memory>
#include <cstdint>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/ComponentPhases.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/SearchGate.h"
#include "engine/core/Services.h"

namespace engine {

// A subsystem hooked into the frame (physics, input, renderer, audio).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void PollInput() {}
    virtual void FixedStep(float /*dt*/) {}
    virtual void Render(float /*alpha*/) {}
    // Called when a component is about to be destroyed, so systems can drop pointers to it.
    virtual void OnComponentDestroyed(Component& /*c*/) {}
};

// Builds a scene's objects by name; returns false (after logging why) if it cannot.
using SceneBuilder = std::function<bool(const std::string& sceneName, World& world, Scene& scene)>;

class AsyncOperation {
public:
    float progress = 0.0f;  // 0..0.9 while loading, 1 when done
    bool isDone = false;
    bool allowSceneActivation = true;
    Event<> completed;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that statics (Time, finds, SceneManager) refer to: the most recently created.
    static World* Current();
    static World& Get();

    // One frame of `realDeltaSeconds` (see the frame order above).
    void Step(float realDeltaSeconds);

    // Objects.
    GameObject* CreateObject(std::string name, Scene* scene = nullptr);
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DontDestroyOnLoad(GameObject* object);
    // Objects created between Begin/EndBatch get their Awake/OnEnable only at EndBatch, in
    // creation order: a scene or prefab is fully wired before any of its code runs.
    void BeginBatch();
    void EndBatch();
    // Validation mode: objects are built but no lifecycle callback ever runs.
    void SetLifecycleSuppressed(bool on) { lifecycleSuppressed_ = on; }
    bool lifecycleSuppressed() const { return lifecycleSuppressed_; }

    // Finds by type use the world's index of live components by their exact type (each list in
    // creation order), so a find costs the number of component types that match, not a cast over
    // every component. Results are in creation order, as before.
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        Component* first = FirstOfType(TypeQueryFor<T>(), includeInactive);
        return first ? dynamic_cast<T*>(first) : nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : AllOfType(TypeQueryFor<T>(), includeInactive)) out.push_back(dynamic_cast<T*>(c));
        return out;
    }
    // Changes whenever what a find could return may have changed: a component or object created,
    // destroyed, enabled, disabled, (de)activated, renamed or retagged. Code that waits for
    // something to appear searches again only when this moved, never on every frame.
    std::uint64_t registryGeneration() const { return registryGeneration_; }
    // The same, narrowed to what FindObjectOfType<T>/FindObjectsOfType<T> could return: it moves
    // only when a component whose type is a T was created, destroyed, enabled, disabled,
    // (de)activated, or its object renamed or retagged. Code that waits for a T (the driver's
    // input, which a headless run never has) looks again only when this moved, so the notices,
    // hints and panels that come and go while driving never make it search. Not a search
    // itself: it reads the index.
    template <typename T>
    std::uint64_t typeGeneration() const {
        return TypeGeneration(TypeQueryFor<T>());
    }
    // Every scene search so far (finds by type, name or tag; an indexed find counts as one), for
    // the debug overlay and the test that a steady frame searches nothing.
    std::uint64_t sceneScans() const { return sceneScans_; }
    // One search as told to a scan listener: what was asked for and who asked.
    struct SceneScan {
        std::uint64_t frame = 0;
        const char* kind = "";  // "FindObjectOfType", "FindObjectsOfType", "Find", "FindWithTag", "FindGameObjectsWithTag"
        std::string query;      // the type's short name, the object's name or the tag
        // The callback that searched, e.g. "SpeedUIUpdater on 'Speed' in Update" (with the
        // routine it ran in, if any), or the part of the frame when no component's callback runs.
        std::string by;
        // Made by a component's Awake or Start: learning what it needs, once in its life.
        bool settingUp = false;
    };
    // While set, every search is also described to `listener` (off by default: a search then only
    // counts, and costs nothing more). Finding who searches where nothing should is its purpose.
    void SetScanListener(std::function<void(const SceneScan&)> listener) { scanListener_ = std::move(listener); }
    GameObject* Find(const std::string& name) const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    std::vector<GameObject*> RootObjects(const Scene& scene) const;
    std::size_t ObjectCount() const { return objects_.size(); }
    // How many components a phase visits (for the debug overlay and the frame-cost tests).
    std::size_t PhaseListSize(ComponentPhase phase) const;
    std::size_t StartListSize() const { return startList_.size(); }

    // Scenes.
    void SetBuildList(std::vector<std::string> sceneNames) { buildList_ = std::move(sceneNames); }
    const std::vector<std::string>& buildList() const { return buildList_; }
    void SetSceneBuilder(SceneBuilder b) { sceneBuilder_ = std::move(b); }
    // Loads complete at the end of the current frame (Single unloads every other scene except
    // the keep-across-loads one). Unknown names/indices log an error and return nullptr.
    // `argument` becomes the new scene's loadArgument before any of its objects is built.
    std::shared_ptr<AsyncOperation> LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single,
                                              std::any argument = {});
    std::shared_ptr<AsyncOperation> LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single,
                                              std::any argument = {});
    // Builds a scene at once (start-up and tools); false if the builder failed.
    bool LoadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single,
                      std::any argument = {});
    void UnloadScene(const std::string& name);
    Scene& activeScene();
    Scene* FindScene(int handle);
    Scene* FindSceneByName(const std::string& name);
    Scene& dontDestroyOnLoadScene() { return *scenes_.front(); }
    std::vector<Scene*> loadedScenes();
    Event<Scene&, LoadSceneMode> sceneLoaded;
    Event<Scene&> sceneUnloaded;
    Event<Scene&, Scene&> activeSceneChanged;

    // Systems (not owned).
    void AddSystem(EngineSystem* s) { systems_.push_back(s); }
    void RemoveSystem(EngineSystem* s) { std::erase(systems_, s); }

    // Application pause and focus, forwarded to every active enabled component.
    void SetApplicationPaused(bool paused);
    void SetApplicationFocused(bool focused);

    Scheduler& scheduler() { return scheduler_; }

    // This world's services, one per type (see Services.h): they go with the world, after its
    // objects, so a new world starts with none.
    Services& services() { return services_; }

    // Clocks (see Time for the static access the game uses).
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float dt) { fixedDeltaTime_ = dt > 0.0001f ? dt : 0.0001f; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double fixedTime() const { return fixedTime_; }
    double unscaledTime() const { return unscaledTime_; }
    std::uint64_t frameCount() const { return frame_; }
    std::uint64_t fixedStepCount() const { return fixedSteps_; }
    bool inFixedStep() const { return inFixedStep_; }
    // False in a headless run (nothing is drawn or played): work that only feeds the screen or
    // the speakers (UI state tints, mirror pictures, camera polish) is skipped; game logic must
    // not depend on it. True by default, so a world behaves the same whether or not it draws.
    bool presenting() const { return presenting_; }
    void SetPresenting(bool on) { presenting_ = on; }
    float maximumDeltaTime = 1.0f / 3.0f;  // caps scaled time per frame (a stall is not a leap)
    int targetFrameRate = -1;

private:
    friend class GameObject;
    friend class Component;
    bool Findable(const Component& c, bool includeInactive) const;
    void CountScan(const char* kind, const std::type_info* type, const std::string* name) const {
        ++sceneScans_;
        if (scanListener_) ReportScan(kind, type, name);
    }
    void ReportScan(const char* kind, const std::type_info* type, const std::string* name) const;
    // The component whose callback runs now and which callback it is, for naming who searched.
    class RunningScope {
    public:
        RunningScope(World& w, const Component* c, const char* phase)
            : w_(w), component_(w.running_), phase_(w.phase_) {
            w.running_ = c;
            w.phase_ = phase;
        }
        ~RunningScope() {
            w_.running_ = component_;
            w_.phase_ = phase_;
        }
        RunningScope(const RunningScope&) = delete;
        RunningScope& operator=(const RunningScope&) = delete;

    private:
        World& w_;
        const Component* component_;
        const char* phase_;
    };
    void RegisterComponent(Component* c);
    void Unindex(Component* c);
    void TouchRegistry() { ++registryGeneration_; }
    // A change to what a find could say about `c` (or about every component of `g`).
    void TouchComponent(const Component& c);
    void TouchObject(const GameObject& g);

    // One find's question: "is a component of this exact type a T?", answered once per type.
    // `id` numbers the questions of the process, so a world keeps its answers in a plain vector.
    struct TypeQuery {
        const std::type_info* type;
        bool (*matches)(Component*);
        std::uint32_t id;
    };
    static std::uint32_t NextQueryId();
    template <typename T>
    static const TypeQuery& TypeQueryFor() {
        static const TypeQuery q{&typeid(T), [](Component* c) { return dynamic_cast<T*>(c) != nullptr; }, NextQueryId()};
        return q;
    }
    struct TypeBucket {
        std::vector<Component*> items;  // live components of one exact type, creation order
        std::uint8_t phases = kAllPhases;  // the per-frame callbacks the type overrides
        std::uint64_t changed = 0;         // registry generation of the last change to one of them
    };
    struct QueryCache {
        std::vector<std::uint32_t> matched;   // buckets whose type is a T
        std::vector<std::uint32_t> unjudged;  // buckets that were empty when looked at
        std::size_t judged = 0;               // buckets [0, judged) were looked at
        std::uint64_t refills = 0;            // World::bucketRefills_ when `unjudged` was last looked at
    };
    const std::vector<std::uint32_t>& MatchingBuckets(const TypeQuery& q) const;
    std::uint64_t TypeGeneration(const TypeQuery& q) const;
    Component* FirstOfType(const TypeQuery& q, bool includeInactive) const;
    const std::vector<Component*>& AllOfType(const TypeQuery& q, bool includeInactive) const;
    void RunStarts();
    template <typename F>
    void ForEachLive(F&& f);
    template <typename F>
    void ForEachIn(std::vector<Component*>& list, const char* phase, F&& f);
    void DropFromLists(Component* c);
    void CompactLists();
    template <typename F>
    void ForEachSystem(F&& f);
    void DestroyPending();
    void DestroyObjectNow(GameObject* g);
    void FinishPendingLoads();
    void UnloadSceneNow(Scene& s);
    Scene* NewScene(const std::string& name, int buildIndex);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // creation order; nulls compacted after destruction
    std::vector<TypeBucket> buckets_;      // by exact type; never shrinks, so indices stay valid
    std::unordered_map<std::type_index, std::uint32_t> bucketOf_;
    std::uint64_t bucketRefills_ = 0;  // times an emptied bucket got a component again
    mutable std::vector<QueryCache> queries_;  // by TypeQuery::id
    mutable std::vector<Component*> found_;  // AllOfType's answer, reused
    // Creation order; destroyed ones are nulled and compacted at the end of the frame.
    std::vector<Component*> fixedList_, updateList_, lateList_;
    std::vector<Component*> startList_;  // not started yet (Transforms never are in it)
    std::uint64_t startScanGeneration_ = ~std::uint64_t{0};  // registry generation of the last full scan
    bool listHoles_ = false;
    std::uint64_t nextSerial_ = 0;
    std::uint64_t registryGeneration_ = 0;
    mutable std::uint64_t sceneScans_ = 0;
    std::function<void(const SceneScan&)> scanListener_;
    const Component* running_ = nullptr;
    const char* phase_ = kOutsideTheFrame;
    static constexpr const char* kOutsideTheFrame = "no frame phase (a tool, a test or the start-up)";
    std::vector<GameObject*> pendingObjects_;
    std::vector<Component*> pendingComponents_;
    std::vector<std::unique_ptr<Scene>> scenes_;  // [0] keeps objects across loads
    int activeScene_ = 0;
    int nextSceneHandle_ = 1;
    std::vector<std::string> buildList_;
    SceneBuilder sceneBuilder_;
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op;
        std::uint64_t requestedFrame;
        std::any argument;
    };
    std::vector<PendingLoad> pendingLoads_;
    std::vector<EngineSystem*> systems_;
    int batchDepth_ = 0;
    std::vector<GameObject*> batch_;
    bool lifecycleSuppressed_ = false;
    Scheduler scheduler_;
    Services services_;

    float deltaTime_ = 0, unscaledDeltaTime_ = 0, fixedDeltaTime_ = 0.02f, timeScale_ = 1;
    double time_ = 0, fixedTime_ = 0, unscaledTime_ = 0, fixedAccumulator_ = 0;
    std::uint64_t frame_ = 0, fixedSteps_ = 0;
    bool inFixedStep_ = false;
    bool presenting_ = true;
    World* previous_ = nullptr;
};

// The registry slot of component service T in the World of `c`'s object.
template <typename T>
ServiceSlot<T>& ServiceSlotOf(const Component& c) {
    return c.gameObject().world().services().Get<ServiceSlot<T>>();
}

// "First one wins": stores `c` as its World's T unless another T is stored that is alive and not
// on its way out (destroyed this frame). True when `c` is (now) the stored one.
template <typename T>
bool ClaimServiceSlot(T& c) {
    ServiceSlot<T>& slot = ServiceSlotOf<T>(c);
    T* current = slot.instance.Get();
    if (current && current != &c && !current->IsBeingDestroyed()) return false;
    slot.instance = &c;
    return true;
}

template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Get().FindObjectOfType<T>(includeInactive);
}
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Get().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
