/*
 * Builds the DriveReport of the level being played. Start() hooks up the outcome and reset events,
 * Update() retries Gather() until the car and the level exist and from then on samples the path
 * and times the stretches, and Finish() completes the report and stores it. Everything is written
 * into the single report_, so the event handlers and the per-frame code share its limits. The
 * clock starts with the frame that gathers and stands still once finished_ is set, until a level
 * reset clears that flag.
 */
#include "report/DriveRecorder.h"

#include <algorithm>

#include "core/EGameState.h"
#include "core/GameEvent.h"
#include "core/GlobalTrafficRuleEventHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "progression/CheckPointManager.h"
#include "progression/LevelGroupController.h"
#include "progression/LevelSetter.h"
#include "progression/VehicleSpawner.h"
#include "report/ReportStore.h"
#include "rules/ParkingPoints.h"
#include "rules/RuleChecker.h"
#include "vehicle/DemoRoute.h"

namespace report {

namespace {
glm::vec2 Ground(const glm::vec3& p) { return {p.x, p.z}; }
}  // namespace

void PathSampler::Reset(std::vector<glm::vec2>& path, std::size_t capacity) {
    // Rounded down to an even number, at least 2 (7 gives 6, 1 gives 2). Sample() relies on this
    // to keep even spacing: of samples 0 to 5 it keeps 0, 2 and 4 and then adds number 6, whereas
    // an odd capacity would leave a short gap at the join.
    capacity_ = std::max<std::size_t>(capacity, 2) & ~std::size_t{1};
    path.clear();
    path.reserve(capacity_ + 1);  // + the end of the drive
    interval_ = kInterval;
    next_ = 0.0;
}

void PathSampler::Sample(std::vector<glm::vec2>& path, double t, glm::vec2 at) {
    // The small tolerance accepts a time that rounding left just under the due time. A capacity of
    // 0 means Reset() has not run yet.
    if (t + 1e-9 < next_ || capacity_ == 0) return;
    if (path.size() >= capacity_) {
        // Full: keep every other sample (the first stays) and sample half as often from now on.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < path.size(); i += 2) path[kept++] = path[i];
        path.resize(kept);
        interval_ *= 2.0f;
    }
    path.push_back(at);
    // Counted from the actual sample time, not from the missed due time, so one long frame gives
    // one sample and no burst afterwards.
    next_ = t + interval_;
}

void DriveRecorder::Start() {
    sampler_.Reset(report_.path, kMaxPathPoints);
    if (auto* outcome = GlobalTrafficRuleEventHandler::Instance()) {
        // The text waits in failedRule_ until Finish(), which copies it only when the drive was
        // not passed. The position is taken now because the car may have moved by the time the
        // level finishes.
        subs_ += outcome->onLevelFailedEvent.Subscribe([this](const std::string& text) {
            failedRule_ = text;
            report_.failedAt = CarAt();
        });
        subs_ += outcome->onLevelFinish.Subscribe([this](EGameState state) {
            // The time and the verdict must be set before Finish(), which branches on passed and
            // derives the last stretch from seconds.
            if (const auto* o = GlobalTrafficRuleEventHandler::Instance(); o && state == EGameState::LevelSuccess)
                report_.seconds = o->gamePlayData.TimeTakenToFinish;
            report_.passed = state == EGameState::LevelSuccess;
            Finish();
        });
    } else {
        engine::Log::Warning("DriveRecorder on '{}': the scene has no GlobalTrafficRuleEventHandler, so no report "
                             "of the drive is written (add one to the game scene)",
                             name());
    }
    if (auto* events = GameEvent::Instance())
        subs_ += events->onResetLevelEvent.Subscribe([this] {
            // A continue from a checkpoint: the drive goes on, the failure is undone.
            finished_ = false;
            failedRule_.clear();
            report_.failedRule.clear();
        });
}

// Touches the report only after both the car and the level are known, so a failed try can be
// repeated without duplicating the route, the zones or the subscriptions. A missing layout is not
// a failure: the report then has no course.
bool DriveRecorder::Gather() {
    using Script::LicenseLevel::LevelGroupController;
    const auto* spawner = engine::FindObjectOfType<Script::LicenseLevel::VehicleSpawner>(true);
    engine::GameObject* car = spawner ? spawner->instantiatedSelectedVehicle.Get() : nullptr;
    if (!car) return false;
    const Script::LicenseLevel::LevelSelection playing = Script::LicenseLevel::LevelSetter::Playing();
    if (!playing) return false;
    engine::GameObject* layout = nullptr;
    for (LevelGroupController* group : engine::World::Get().FindObjectsOfType<LevelGroupController>(true))
        if (group->MyLevelIndex() == playing.level->levelIndex) layout = &group->gameObject();
    car_ = car;
    report_.levelKey = playing.level->SaveKey();
    report_.levelName = playing.level->levelName;
    if (layout) {
        if (const DemoRoute* route = layout->GetComponentInChildren<DemoRoute>(true))
            for (std::size_t i = 0; i < route->points.size() && i < kMaxRoutePoints; ++i)
                report_.route.push_back(Ground(route->WorldPosition(i)));
        using Script::TrafficRuleSystem::RuleChecker;
        for (const RuleChecker* zone : layout->GetComponentsInChildren<RuleChecker>(true)) {
            const auto* box = zone->GetComponent<engine::BoxCollider>();
            // A zone needs both a box and a rule text to be listed; past kMaxZones the rest are
            // skipped.
            if (!box || zone->rulesToFollow.empty() || report_.zones.size() >= kMaxZones) continue;
            // The corners go through the zone's transform, at the height of the box centre. A box
            // of size (4, 2, 6) centred on an unrotated zone at the origin gives (-2, -3), (2,
            // -3), (2, 3), (-2, 3); this order walks around the box, so the polygon's edges do not
            // cross.
            const glm::vec3 c = box->center(), h = box->size() * 0.5f;
            const engine::Transform& t = zone->transform();
            ReportZone z;
            z.rule = zone->rulesToFollow;
            z.corners[0] = Ground(t.TransformPoint(c + glm::vec3(-h.x, 0, -h.z)));
            z.corners[1] = Ground(t.TransformPoint(c + glm::vec3(h.x, 0, -h.z)));
            z.corners[2] = Ground(t.TransformPoint(c + glm::vec3(h.x, 0, h.z)));
            z.corners[3] = Ground(t.TransformPoint(c + glm::vec3(-h.x, 0, h.z)));
            report_.zones.push_back(std::move(z));
        }
        for (auto* bay : layout->GetComponentsInChildren<Script::TrafficRuleSystem::ParkingPoints>(true)) {
            engine::Ref<Script::TrafficRuleSystem::ParkingPoints> ref(bay);
            subs_ += bay->onParked.Subscribe([this, ref](int) {
                const auto* b = ref.Get();
                if (!b || report_.bays.size() >= kMaxMarks) return;
                report_.bays.push_back({b->name(), Ground(b->transform().position())});
                // The bay's own listeners run first, and the last bay ends the level: the report
                // was stored a moment ago, without this bay.
                if (finished_ && storeReport) StoreLastReport(report_);
            });
        }
    }
    // Matches the kMaxMarks check in front of each push_back, so adding a bay or a stretch does
    // not reallocate.
    report_.bays.reserve(kMaxMarks);
    report_.stretches.reserve(kMaxMarks);
    checkPoints_ = engine::FindObjectOfType<Script::LicenseLevel::CheckPointManager>(true);
    return true;
}

// Gives the world origin when the car is gone, which is why the path code tests car_ before using
// it.
glm::vec2 DriveRecorder::CarAt() const {
    const engine::GameObject* car = car_.Get();
    return car ? Ground(car->transform().position()) : glm::vec2(0.0f);
}

void DriveRecorder::Update() {
    if (!gathered_) {
        // Until the car is built and the level known: the first frames of a level. A scene that
        // has neither after that (a preview, a test) gets a report with its verdict only.
        if (gatherTries_ >= kGatherFrames) return;
        if (!Gather()) {
            // Equality, not >=, makes the warning appear once, on the last try.
            if (++gatherTries_ == kGatherFrames)
                engine::Log::Warning("DriveRecorder on '{}': no car or level was found in {} frames; the report will "
                                     "show the verdict without the course",
                                     name(), kGatherFrames);
            return;
        }
        gathered_ = true;
    }
    if (finished_) return;
    clock_ += engine::Time::deltaTime();
    if (car_) sampler_.Sample(report_.path, clock_, CarAt());
    if (const auto* manager = checkPoints_.Get()) {
        const auto* point = manager->currentCheckPoint.Get();
        // The address only tells whether the checkpoint changed; it is not dereferenced. Gates
        // reached at 12.5 s and 30 s give stretches of 12.5 s and 17.5 s.
        if (point && point != lastCheckPoint_) {
            lastCheckPoint_ = point;
            if (report_.stretches.size() < kMaxMarks)
                report_.stretches.push_back({point->name(), static_cast<float>(clock_ - stretchStart_)});
            stretchStart_ = clock_;
        }
    }
}

void DriveRecorder::Finish() {
    // A scene without a drive (a preview of the result screen) writes no report: it would
    // replace the level's stored one with an empty course.
    if (finished_ || !gathered_) return;
    finished_ = true;
    if (car_) report_.path.push_back(CarAt());  // where the drive ended (the buffer keeps a spare slot)
    report_.failedRule = report_.passed ? std::string() : failedRule_;
    if (report_.passed) {
        if (report_.seconds <= 0.0f) report_.seconds = static_cast<float>(clock_);
        // The last stretch ends at the level's finishing time, so the stretches add up to it.
        float before = 0.0f;
        for (const ReportStretch& s : report_.stretches) before += s.seconds;
        // With stretches of 12.5 s and 17.5 s and a finishing time of 60 s, the last one is 30 s.
        // The level's time and clock_ are measured separately, so the difference is kept from
        // going below 0.
        if (report_.stretches.size() < kMaxMarks)
            report_.stretches.push_back({"Finish", std::max(0.0f, report_.seconds - before)});
    } else {
        report_.seconds = static_cast<float>(clock_);
    }
    if (storeReport) StoreLastReport(report_);
}

// The handlers capture this, so they have to be gone before the component is.
void DriveRecorder::OnDestroy() { subs_.Clear(); }

void DriveRecorder::Describe(engine::Fields<DriveRecorder>& f) { f("storeReport", &DriveRecorder::storeReport); }

ZEN_COMPONENT(DriveRecorder);

}  // namespace report
