/*
 * Runs the frame loop and owns the objects, the scenes and an index of components by exact type.
 * RegisterComponent files a component in its type's bucket and in the phase lists, and Step walks
 * those lists. Destroy only marks and queues; DestroyPending does the removal at the end of the
 * frame. Since callbacks run while the lists are walked by index, removal leaves nulls that
 * CompactLists closes later. registryGeneration_ links the parts: it moves when find results may
 * change, and RunStarts uses it to skip idle scans.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <unordered_set>

#include "engine/core/Log.h"

namespace engine {
namespace {
World* g_current = nullptr;
}

// The keep-across-loads scene must be made first, since the rest of the code reaches it as
// scenes_.front(). Handles count from 1, so it gets 1, "Untitled" gets 2 and activeScene_ starts
// as 2.
World::World() : previous_(g_current) {
    g_current = this;
    NewScene("DontDestroyOnLoad", -1)->isLoaded = true;
    Scene* first = NewScene("Untitled", -1);
    first->isLoaded = true;
    activeScene_ = first->handle;
}

World::~World() {
    // Routines first: their frames may point at components.
    scheduler_.StopAll();
    // RootObjects returns a copy, so DestroyObjectNow can erase from objects_ while this loop
    // runs.
    for (auto& s : scenes_) {
        for (GameObject* g : RootObjects(*s)) DestroyObjectNow(g);
    }
    DestroyPending();
    objects_.clear();
    // Services last: the objects' OnDestroy may still reach them.
    services_.Clear();
    // Only the current world hands the global back to the one before it; destroying a world that
    // is not current leaves g_current alone.
    if (g_current == this) g_current = previous_;
}

World* World::Current() { return g_current; }
Services* Services::Current() { return g_current ? &g_current->services() : nullptr; }
World& World::Get() {
    assert(g_current && "no engine::World exists");
    return *g_current;
}

// The returned pointer survives later growth of scenes_, because the vector holds owning pointers
// and not the scenes themselves. Setting isLoaded is left to the caller.
Scene* World::NewScene(const std::string& name, int buildIndex) {
    auto s = std::make_unique<Scene>();
    s->handle = nextSceneHandle_++;
    s->name = name;
    s->buildIndex = buildIndex;
    scenes_.push_back(std::move(s));
    return scenes_.back().get();
}

// When the active handle no longer names a scene, the newest one stands in. scenes_ is never empty
// after construction, because both unload paths spare the front scene.
Scene& World::activeScene() {
    if (Scene* s = FindScene(activeScene_)) return *s;
    return *scenes_.back();
}

Scene* World::FindScene(int handle) {
    for (auto& s : scenes_)
        if (s->handle == handle) return s.get();
    return nullptr;
}

Scene* World::FindSceneByName(const std::string& name) {
    for (auto& s : scenes_)
        if (s->name == name && s->isLoaded) return s.get();
    return nullptr;
}

// Leaving out the front scene is what lets a Single load unload everything in this list and still
// keep the objects that persist.
std::vector<Scene*> World::loadedScenes() {
    std::vector<Scene*> out;
    for (auto& s : scenes_)
        if (s->isLoaded && s.get() != scenes_.front().get()) out.push_back(s.get());
    return out;
}

GameObject* World::CreateObject(std::string name, Scene* scene) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), scene ? scene : &activeScene())));
    GameObject* g = objects_.back().get();
    RegisterComponent(g->transform_);
    return g;
}

void World::BeginBatch() { ++batchDepth_; }

void World::EndBatch() {
    // Only the outermost EndBatch wakes objects: at depth 2 the count drops to 1 and the call
    // returns. An unmatched call at depth 0 returns before the decrement, so the unsigned meaning
    // of "no batch" is never passed.
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    std::vector<GameObject*> batch;
    // The list is taken out first, so objects batched by a callback below go to a fresh batch_ and
    // do not disturb this loop.
    batch.swap(batch_);
    std::unordered_set<GameObject*> seen;
    std::vector<Ref<GameObject>> order;
    for (GameObject* g : batch)
        if (seen.insert(g).second) order.emplace_back(g);
    // Waking one object may destroy or deactivate another further on, so each is held by Ref and
    // its state is checked when its turn comes, not when the order was made.
    for (auto& ref : order) {
        GameObject* g = ref.Get();
        if (!g || g->destroying_ || !g->activeInHierarchy()) continue;
        // The size is read again on each round because an Awake may add components to its own
        // object. The loop stops as soon as a callback deactivates the object.
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            g->ActivateComponent(*g->components_[i]);
            if (!g->activeInHierarchy()) break;
        }
    }
}

void World::RegisterComponent(Component* c) {
    components_.push_back(c);
    // typeid on the dereferenced pointer yields the dynamic type, so the component must be fully
    // constructed by now. A new type gets the current bucket count as its index, and the bucket is
    // appended right after: with three buckets present, the new one is number 3.
    const std::type_index type(typeid(*c));
    auto [it, added] = bucketOf_.try_emplace(type, static_cast<std::uint32_t>(buckets_.size()));
    if (added) {
        buckets_.emplace_back();
        buckets_.back().phases = PhasesOf(typeid(*c));
    }
    c->bucket_ = it->second;
    c->serial_ = nextSerial_++;
    TypeBucket& bucket = buckets_[c->bucket_];
    // An old bucket that was empty may have been left unjudged by a type query; the higher count
    // tells MatchingBuckets to look at it again.
    if (!added && bucket.items.empty()) ++bucketRefills_;
    bucket.items.push_back(c);
    if (bucket.phases & kPhaseFixedUpdate) fixedList_.push_back(c);
    if (bucket.phases & kPhaseUpdate) updateList_.push_back(c);
    if (bucket.phases & kPhaseLateUpdate) lateList_.push_back(c);
    if (!c->started_) startList_.push_back(c);
    TouchComponent(*c);
}

std::size_t World::PhaseListSize(ComponentPhase phase) const {
    switch (phase) {
        case kPhaseFixedUpdate: return fixedList_.size();
        case kPhaseUpdate: return updateList_.size();
        case kPhaseLateUpdate: return lateList_.size();
        default: return 0;
    }
}

// Must run while the component is still alive, since its bucket_ and started_ decide which lists
// to search. Entries become null instead of being erased, so the positions of the others do not
// shift.
void World::DropFromLists(Component* c) {
    const std::uint8_t phases = buckets_[c->bucket_].phases;
    Component* const none = nullptr;
    if (phases & kPhaseFixedUpdate) std::replace(fixedList_.begin(), fixedList_.end(), c, none);
    if (phases & kPhaseUpdate) std::replace(updateList_.begin(), updateList_.end(), c, none);
    if (phases & kPhaseLateUpdate) std::replace(lateList_.begin(), lateList_.end(), c, none);
    if (!c->started_) std::replace(startList_.begin(), startList_.end(), c, none);
    std::replace(components_.begin(), components_.end(), c, none);
    listHoles_ = true;
}

// Closing holes moves later entries down, which would make an index loop skip some. The only
// caller is DestroyPending, which Step runs after its passes.
void World::CompactLists() {
    if (!listHoles_) return;
    listHoles_ = false;
    for (auto* list : {&components_, &fixedList_, &updateList_, &lateList_, &startList_}) std::erase(*list, nullptr);
}

// std::erase keeps the order of the remaining items, and the finds depend on each bucket being
// sorted by serial.
void World::Unindex(Component* c) {
    std::erase(buckets_[c->bucket_].items, c);
    TouchComponent(*c);
}

std::uint32_t World::NextQueryId() {
    static std::atomic<std::uint32_t> next{0};
    return next++;
}

const std::vector<std::uint32_t>& World::MatchingBuckets(const TypeQuery& q) const {
    // Query ids are shared by the whole process, so a world may meet id 7 first; the vector then
    // grows to 8 entries, with untouched caches for the ids it has not been asked.
    if (queries_.size() <= q.id) queries_.resize(q.id + 1);
    QueryCache& cache = queries_[q.id];
    // A type is judged once, by one of its live components: types that appeared since the last
    // find are looked at first, then those that had no live component when they were looked at.
    // Matching buckets stay in creation order of their types, which FirstOfType/AllOfType do not
    // rely on (they order by component serial).
    const auto judge = [&](std::uint32_t b) {
        // The test is a dynamic_cast on a real component, so the bucket must not be empty. One
        // answer holds for the whole bucket because its items share one exact type.
        if (q.matches(buckets_[b].items.front())) cache.matched.push_back(b);
    };
    for (; cache.judged < buckets_.size(); ++cache.judged) {
        const auto b = static_cast<std::uint32_t>(cache.judged);
        if (buckets_[b].items.empty())
            cache.unjudged.push_back(b);
        else
            judge(b);
    }
    // Unjudged buckets are looked at again only after some bucket was refilled. Say bucket 1 was
    // empty when looked at: it waits in unjudged, and the first find after it gets a component
    // judges it and takes it off the list.
    if (cache.refills != bucketRefills_ && !cache.unjudged.empty()) {
        cache.refills = bucketRefills_;
        std::erase_if(cache.unjudged, [&](std::uint32_t b) {
            if (buckets_[b].items.empty()) return false;
            judge(b);
            return true;
        });
    }
    return cache.matched;
}

// Takes the newest stamp among the matching buckets: stamps 12 and 40 give 40, and a change to an
// unrelated type leaves that at 40 although registryGeneration_ moves on. With no matching bucket
// the result is 0.
std::uint64_t World::TypeGeneration(const TypeQuery& q) const {
    std::uint64_t latest = 0;
    for (std::uint32_t b : MatchingBuckets(q)) latest = std::max(latest, buckets_[b].changed);
    // A type never seen before has no bucket yet; the first of it to appear moves this.
    return latest;
}

void World::TouchComponent(const Component& c) {
    ++registryGeneration_;
    buckets_[c.bucket_].changed = registryGeneration_;
}

// One step of the generation serves all the object's components, so their buckets share the same
// stamp.
void World::TouchObject(const GameObject& g) {
    ++registryGeneration_;
    for (const auto& c : g.components_) buckets_[c->bucket_].changed = registryGeneration_;
}

// Finds the lowest serial without sorting. Take buckets with serials {2, 9} and {5, 6} where 2 is
// inactive: the first bucket offers 9, then 5 is older and findable, so 5 wins. Serials rise
// within a bucket, so its first findable item is its best.
Component* World::FirstOfType(const TypeQuery& q, bool includeInactive) const {
    CountScan("FindObjectOfType", q.type, nullptr);
    Component* best = nullptr;
    for (std::uint32_t b : MatchingBuckets(q))
        for (Component* c : buckets_[b].items) {
            if (best && c->serial_ > best->serial_) break;  // the rest of this list is younger
            if (Findable(*c, includeInactive)) {
                best = c;
                break;
            }
        }
    return best;
}

// The result lives in found_ and is overwritten by the next call, so callers must copy what they
// need before searching again, as FindObjectsOfType does.
const std::vector<Component*>& World::AllOfType(const TypeQuery& q, bool includeInactive) const {
    CountScan("FindObjectsOfType", q.type, nullptr);
    found_.clear();
    std::size_t lists = 0;
    for (std::uint32_t b : MatchingBuckets(q)) {
        const std::size_t before = found_.size();
        for (Component* c : buckets_[b].items)
            if (Findable(*c, includeInactive)) found_.push_back(c);
        if (found_.size() > before) ++lists;
    }
    // A single contributing bucket is already in serial order; only a mix of several needs sorting
    // to restore creation order.
    if (lists > 1)
        std::sort(found_.begin(), found_.end(), [](const Component* a, const Component* b) { return a->serial_ < b->serial_; });
    return found_;
}

void World::ReportScan(const char* kind, const std::type_info* type, const std::string* name) const {
    SceneScan scan;
    scan.frame = frame_;
    scan.kind = kind;
    scan.query = type ? ShortTypeName(*type) : name ? *name : std::string();
    const auto describe = [](const Component& c) {
        return ShortTypeName(typeid(c)) + " on '" + c.gameObject().name() + "'";
    };
    // A component callback is named before a routine. Both appear when a routine's host differs
    // from the running component, and phase_ alone is used when neither is there.
    const Component* routine = scheduler_.RunningHost();
    if (running_) {
        scan.by = describe(*running_) + " in " + phase_;
        // phase_ is a plain character pointer, so the text is compared and not the address.
        scan.settingUp = std::strcmp(phase_, "Awake") == 0 || std::strcmp(phase_, "Start") == 0;
        if (routine && routine != running_) scan.by += ", within a routine of " + describe(*routine);
    } else if (routine) {
        scan.by = "a routine of " + describe(*routine) + " (" + phase_ + ")";
    } else {
        scan.by = phase_;
    }
    scanListener_(scan);
}

bool SearchGate::Due(const World& world) { return Due(world.registryGeneration()); }

// Something marked for destruction is hidden even from includeInactive searches, so it vanishes
// from finds at the Destroy call although its memory remains until DestroyPending.
bool World::Findable(const Component& c, bool includeInactive) const {
    if (c.destroying_) return false;
    if (includeInactive) return true;
    return c.gameObject_->activeInHierarchy() && c.enabled_;
}

// Walks objects_ in creation order, so among active objects with the same name the oldest is
// returned.
GameObject* World::Find(const std::string& name) const {
    CountScan("Find", nullptr, &name);
    for (auto& g : objects_)
        if (!g->destroying_ && g->name_ == name && g->activeInHierarchy()) return g.get();
    return nullptr;
}

GameObject* World::FindWithTag(const std::string& tag) const {
    CountScan("FindWithTag", nullptr, &tag);
    for (auto& g : objects_)
        if (!g->destroying_ && g->tag_ == tag && g->activeInHierarchy()) return g.get();
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(const std::string& tag) const {
    CountScan("FindGameObjectsWithTag", nullptr, &tag);
    std::vector<GameObject*> out;
    for (auto& g : objects_)
        if (!g->destroying_ && g->tag_ == tag && g->activeInHierarchy()) out.push_back(g.get());
    return out;
}

// Unlike the finds, this includes inactive objects and those already marked for destruction, which
// an unload has to take as well. The result is a copy, so callers may destroy objects while going
// through it.
std::vector<GameObject*> World::RootObjects(const Scene& scene) const {
    std::vector<GameObject*> out;
    for (auto& g : objects_)
        if (!g->transform_->parent() && g->sceneHandle_ == scene.handle) out.push_back(g.get());
    return out;
}

namespace {
// Only collects the subtree, parent before children; setting the destroying_ flags is up to the
// callers.
void MarkDestroying(GameObject& g, std::vector<GameObject*>& subtree) {
    subtree.push_back(&g);
    for (Transform* c : g.transform().children()) MarkDestroying(c->gameObject(), subtree);
}
}  // namespace

// The whole subtree is marked at once, but only its root is queued, because DestroyObjectNow
// collects the children again. A repeated call, or one on a child of a marked object, returns at
// the first check.
void World::Destroy(GameObject* g) {
    if (!g || g->destroying_) return;
    std::vector<GameObject*> subtree;
    MarkDestroying(*g, subtree);
    for (GameObject* o : subtree) {
        o->destroying_ = true;
        for (auto& c : o->components_) {
            c->destroying_ = true;
            if (c->routines_ > 0) scheduler_.StopAllFor(c.get());  // no routine outlives the request
        }
        TouchObject(*o);
    }
    pendingObjects_.push_back(g);
    TouchRegistry();
}

void World::Destroy(Component* c) {
    if (!c || c->destroying_) return;
    // Other code here follows transform_ without a null check, so an object must keep its
    // Transform for life.
    if (dynamic_cast<Transform*>(c)) {
        Log::Error("Destroy: the Transform of '{}' cannot be removed; destroy the object instead", c->name());
        return;
    }
    c->destroying_ = true;
    if (c->routines_ > 0) scheduler_.StopAllFor(c);
    pendingComponents_.push_back(c);
    TouchComponent(*c);
}

void World::DontDestroyOnLoad(GameObject* g) {
    if (!g) return;
    // A child would go down with its parent's scene, so it is detached first. RootObjects looks at
    // the handle of roots alone, which makes the new handle below decide for the subtree.
    if (g->transform_->parent()) g->transform_->SetParent(nullptr, true);
    g->sceneHandle_ = scenes_.front()->handle;
}

void World::DestroyObjectNow(GameObject* root) {
    std::vector<GameObject*> subtree;
    MarkDestroying(*root, subtree);
    for (GameObject* o : subtree) {
        o->destroying_ = true;
        for (auto& c : o->components_) c->destroying_ = true;
    }
    // OnDisable for the whole subtree, then OnDestroy, like a scene teardown.
    for (GameObject* o : subtree)
        for (auto& c : o->components_) {
            // The flag is cleared before the call, so OnDisable cannot be sent twice for one
            // OnEnable if the callback leads back to destruction.
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->OnDisable();
            }
            if (c->routines_ > 0) scheduler_.StopAllFor(c.get());
        }
    for (GameObject* o : subtree)
        for (auto& c : o->components_) {
            if (c->awoken_ && !lifecycleSuppressed_ && !dynamic_cast<Transform*>(c.get())) c->OnDestroy();
            // Systems are told while the component still exists, so they can use the reference to
            // find and drop their pointers.
            ForEachSystem([&](EngineSystem& s) { s.OnComponentDestroyed(*c); });
        }
    // Unlinking from a surviving parent keeps its child list free of a pointer to freed memory.
    if (Transform* p = root->transform_->parent()) std::erase(p->children_, root->transform_);
    root->transform_->parent_ = nullptr;
    // From here to the end, entries are matched through their gameObject_, which reads the
    // components. The objects must therefore be erased from objects_ last, as that frees them.
    std::unordered_set<const GameObject*> dead(subtree.begin(), subtree.end());
    std::erase_if(pendingComponents_, [&](Component* c) { return dead.count(c->gameObject_) > 0; });
    // Objects of the subtree that were waiting for their deferred destruction are gone now too.
    std::erase_if(pendingObjects_, [&](const GameObject* g) { return dead.count(g) > 0; });
    std::vector<std::uint32_t> lists;
    for (GameObject* o : subtree)
        for (auto& c : o->components_) lists.push_back(c->bucket_);
    // Each affected bucket is filtered once however many components share it: bucket numbers 4, 0,
    // 4 become 0, 4.
    std::sort(lists.begin(), lists.end());
    lists.erase(std::unique(lists.begin(), lists.end()), lists.end());
    TouchRegistry();
    for (std::uint32_t b : lists) {
        std::erase_if(buckets_[b].items, [&](const Component* c) { return dead.count(c->gameObject_) > 0; });
        buckets_[b].changed = registryGeneration_;
    }
    // UnloadScene gets here without waiting for the end of the frame, so a pass may be walking
    // these lists; nulls keep its indices valid.
    for (auto* list : {&components_, &fixedList_, &updateList_, &lateList_, &startList_})
        for (Component*& c : *list)
            if (c && dead.count(c->gameObject_)) c = nullptr;
    listHoles_ = true;
    std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& g) { return dead.count(g.get()) > 0; });
}

// The 64 rounds bound a chain in which each OnDestroy destroys something new. Whatever is left
// then stays queued for the next call.
void World::DestroyPending() {
    // OnDestroy may destroy more; keep going until nothing is pending.
    for (int guard = 0; guard < 64 && (!pendingComponents_.empty() || !pendingObjects_.empty()); ++guard) {
        std::vector<Component*> comps;
        comps.swap(pendingComponents_);
        for (Component* c : comps) {
            GameObject* g = c->gameObject_;
            if (g->destroying_) continue;  // goes with its object below
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->OnDisable();
            }
            if (c->routines_ > 0) scheduler_.StopAllFor(c);
            if (c->awoken_ && !lifecycleSuppressed_) c->OnDestroy();
            ForEachSystem([&](EngineSystem& s) { s.OnComponentDestroyed(*c); });
            // Both calls read the component, so they come before the erase from components_, which
            // frees it.
            DropFromLists(c);
            Unindex(c);
            std::erase_if(g->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        // Destroying one entry runs callbacks that may already remove a later one, hence Ref and
        // the check. The queue is emptied before the loop so that new requests land in it for the
        // next round.
        std::vector<Ref<GameObject>> objs(pendingObjects_.begin(), pendingObjects_.end());
        pendingObjects_.clear();
        for (auto& r : objs)
            if (GameObject* g = r.Get()) DestroyObjectNow(g);
    }
    CompactLists();
}

// Only queues the request, so the caller's scene stays intact for the rest of the frame. The
// returned operation is shared with the queue and reports when the load is through.
std::shared_ptr<AsyncOperation> World::LoadScene(const std::string& name, LoadSceneMode mode, std::any argument) {
    if (!sceneBuilder_) {
        Log::Error("LoadScene('{}'): no scene builder is installed", name);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    pendingLoads_.push_back({name, mode, op, frame_, std::move(argument)});
    return op;
}

std::shared_ptr<AsyncOperation> World::LoadScene(int buildIndex, LoadSceneMode mode, std::any argument) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        Log::Error("LoadScene: build index {} is out of range (the build list has {} scenes)", buildIndex,
                   buildList_.size());
        return nullptr;
    }
    return LoadScene(buildList_[static_cast<std::size_t>(buildIndex)], mode, std::move(argument));
}

// sceneUnloaded is raised while the Scene record still exists, so listeners can read its name and
// handle; callers erase the record afterwards.
void World::UnloadSceneNow(Scene& s) {
    for (GameObject* g : RootObjects(s)) DestroyObjectNow(g);
    s.isLoaded = false;
    sceneUnloaded.Raise(s);
}

void World::UnloadScene(const std::string& name) {
    if (Scene* s = FindSceneByName(name); s && s != scenes_.front().get()) {
        UnloadSceneNow(*s);
        std::erase_if(scenes_, [s](const std::unique_ptr<Scene>& p) { return p.get() == s; });
        // If the active scene was the one removed, the newest remaining scene takes over: with the
        // keep scene, A and B, unloading an active A makes B active.
        if (!FindScene(activeScene_) && scenes_.size() > 1) activeScene_ = scenes_.back()->handle;
    }
}

bool World::LoadSceneNow(const std::string& name, LoadSceneMode mode, std::any argument) {
    if (!sceneBuilder_) {
        Log::Error("LoadScene('{}'): no scene builder is installed", name);
        return false;
    }
    Scene& old = activeScene();
    if (mode == LoadSceneMode::Single) {
        std::vector<Scene*> toUnload = loadedScenes();
        for (Scene* s : toUnload) UnloadSceneNow(*s);
        std::erase_if(scenes_, [this](const std::unique_ptr<Scene>& p) {
            return !p->isLoaded && p.get() != scenes_.front().get();
        });
    }
    // -1 marks a scene that is not in the build list. If a name is listed twice, the later index
    // is used.
    int index = -1;
    for (std::size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i] == name) index = static_cast<int>(i);
    Scene* s = NewScene(name, index);
    s->loadArgument = std::move(argument);
    const int previousActive = activeScene_;
    // CreateObject puts objects without an explicit scene into the active one, so the new scene
    // must be active before the builder runs, even for an Additive load that switches back
    // afterwards.
    activeScene_ = s->handle;
    const auto started = std::chrono::steady_clock::now();
    BeginBatch();
    const bool ok = sceneBuilder_(name, *this, *s);
    EndBatch();
    // Set after EndBatch, so during the Awake and OnEnable calls of its own objects
    // FindSceneByName and loadedScenes do not yet report this scene.
    s->isLoaded = true;
    // Build and wake-up time, for the log and tools/bench.sh.
    Log::Info("Scene '{}' loaded in {:.1f} ms", name,
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
    if (!ok) Log::Error("Scene '{}' could not be built completely; see the messages above", name);
    if (mode == LoadSceneMode::Additive) {
        activeScene_ = previousActive;
    } else if (previousActive != activeScene_) {
        activeSceneChanged.Raise(old, *s);
    }
    sceneLoaded.Raise(*s, mode);
    return ok;
}

void World::FinishPendingLoads() {
    if (pendingLoads_.empty()) return;
    std::vector<PendingLoad> loads;
    // Loads requested while these are being carried out go to the emptied queue and wait for the
    // end of the next frame, as do loads not yet allowed to activate.
    loads.swap(pendingLoads_);
    for (auto& l : loads) {
        if (!l.op->allowSceneActivation) {
            l.op->progress = 0.9f;  // loaded, waiting to be allowed in
            pendingLoads_.push_back(std::move(l));
            continue;
        }
        LoadSceneNow(l.name, l.mode, std::move(l.argument));
        l.op->progress = 1.0f;
        // The fields are set before completed is raised, so listeners see a finished operation. It
        // means the attempt is over; the builder's result is not passed on here.
        l.op->isDone = true;
        l.op->completed.Raise();
    }
}

template <typename F>
void World::ForEachSystem(F&& f) {
    // By index over a snapshot of the count: a system may add or remove systems while called.
    const std::size_t n = systems_.size();
    // The first bound leaves systems added during the loop for the next call, the second stops in
    // time if systems were removed.
    for (std::size_t i = 0; i < n && i < systems_.size(); ++i) f(*systems_[i]);
}

template <typename F>
void World::ForEachLive(F&& f) {
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (!c || c->destroying_ || !c->enableCalled_ || !c->started_) continue;
        f(*c);
    }
}

template <typename F>
void World::ForEachIn(std::vector<Component*>& list, const char* phase, F&& f) {
    // By index over a snapshot of the count: components created during the pass join the next one
    // (and the list may reallocate under us).
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        // Checked at the moment of the visit, so a component that an earlier callback in this pass
        // disabled or destroyed is skipped.
        if (!c || c->destroying_ || !c->enableCalled_ || !c->started_) continue;
        RunningScope running(*this, c, phase);
        f(*c);
    }
}

void World::RunStarts() {
    if (lifecycleSuppressed_) return;
    // Nothing can have become startable unless the registry moved since the last scan. The
    // generation is taken before the pass: whatever a Start enables is looked at next time.
    const std::uint64_t generation = registryGeneration_;
    // The stored value starts at the largest number, so the first call scans. If the generation is
    // 7 here and a Start creates a component, it moves to 8 while 7 is stored, and the next call
    // scans again.
    if (generation == startScanGeneration_) return;
    for (std::size_t i = 0; i < startList_.size(); ++i) {  // includes ones created by a Start
        Component* c = startList_[i];
        if (!c || c->started_ || c->destroying_ || !c->enableCalled_) continue;
        // Set before the call, so a nested scan cannot start the same component twice.
        c->started_ = true;
        RunningScope running(*this, c, "Start");
        c->Start();
    }
    std::erase_if(startList_, [](const Component* c) { return !c || c->started_; });
    startScanGeneration_ = generation;
}

void World::SetApplicationPaused(bool paused) {
    ForEachLive([paused](Component& c) { c.OnApplicationPause(paused); });
}
void World::SetApplicationFocused(bool focused) {
    ForEachLive([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void World::Step(float realDt) {
    if (!(realDt >= 0.0f)) realDt = 0.0f;  // also rejects NaN
    ++frame_;
    unscaledDeltaTime_ = realDt;
    unscaledTime_ += realDt;
    // The cap applies before scaling: a 2 s stall with a limit of 1/3 s and timeScale 0.5 advances
    // scaled time by about 0.167 s, while unscaledTime_ gains the full 2 s.
    deltaTime_ = std::min(realDt, maximumDeltaTime) * timeScale_;
    time_ += deltaTime_;

    // 1. input
    phase_ = "the systems' input";
    ForEachSystem([&](EngineSystem& s) { s.PollInput(); });

    // 2. fixed steps
    RunStarts();
    fixedAccumulator_ += deltaTime_;
    constexpr double kEps = 1e-7;
    // With 0.02 s steps, a 0.05 s frame runs two and carries 0.01 s over. kEps lets a step run
    // when rounding left the sum a hair short, which can push the remainder just below zero; the
    // clamp after the loop removes that.
    while (fixedAccumulator_ + kEps >= fixedDeltaTime_) {
        fixedAccumulator_ -= fixedDeltaTime_;
        // While this is set, deltaTime() and time() answer with the fixed clock, so code called
        // from FixedUpdate, physics or fixed-step routines sees step time.
        inFixedStep_ = true;
        fixedTime_ += fixedDeltaTime_;
        ++fixedSteps_;
        scheduler_.SetClocks(frame_, fixedSteps_, fixedTime_, unscaledTime_);
        ForEachIn(fixedList_, "FixedUpdate", [](Component& c) { c.FixedUpdate(); });
        phase_ = "the systems' fixed step (physics and its trigger callbacks)";
        ForEachSystem([&](EngineSystem& s) { s.FixedStep(fixedDeltaTime_); });
        phase_ = "routines waiting for the fixed step";
        scheduler_.ResumeFixedStep(fixedSteps_);
        inFixedStep_ = false;
    }
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;

    // 3. Start, Update, frame routines
    RunStarts();
    // Switches the scheduler from fixedTime_ back to frame time before the frame's routines
    // resume.
    scheduler_.SetClocks(frame_, fixedSteps_, time_, unscaledTime_);
    ForEachIn(updateList_, "Update", [](Component& c) { c.Update(); });
    phase_ = "routines of the frame (and the conditions they wait for)";
    scheduler_.ResumeUpdate(frame_, time_, unscaledTime_);

    // 4. LateUpdate
    ForEachIn(lateList_, "LateUpdate", [](Component& c) { c.LateUpdate(); });

    // 5. render
    const float alpha = static_cast<float>(fixedAccumulator_ / fixedDeltaTime_);
    phase_ = "the systems' render";
    ForEachSystem([&](EngineSystem& s) { s.Render(alpha); });

    // 6. end of frame
    phase_ = "routines waiting for the end of the frame";
    scheduler_.ResumeEndOfFrame(frame_);
    phase_ = "deferred destruction";
    // Runs before the load so that objects destroyed this frame are gone when the new scene is
    // built; the second call clears what the load's own callbacks destroyed.
    DestroyPending();
    phase_ = "a scene load";
    FinishPendingLoads();
    phase_ = "deferred destruction";
    DestroyPending();
    phase_ = kOutsideTheFrame;
}

}  // namespace engine
