/*
 * Keeps a camera rig on the player's vehicle: a root at the target point, a yaw pivot, a pitch
 * pivot and a holder that carries the camera. Initialize binds a vehicle and picks a view;
 * LateUpdate then handles rotation, pivots, position, field of view and obstacles in that order,
 * since later steps read what earlier ones set. A view change goes through ChangeTo and
 * SoftMoveCamera, whose routine eases the holder and takes over the obstacle check until it ends.
 * _localCamPos is the shared unobstructed holder offset, from which pull-in, shake and
 * acceleration offset start afresh.
 */
#include "camera/CameraController.h"

#include <algorithm>
#include <cmath>

#include "camera/CameraMath.h"
#include "core/GameManager.h"
#include "engine/core/MathUtil.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/PoseInterpolator.h"
#include "engine/vehiclekit/Trailer.h"
#include "engine/vehiclekit/VehicleController.h"
#include "shell/save/SaveKeys.h"
#include "vehicle/CarController.h"

using camera::Blend;
using camera::LookRotation;
using camera::MoveTowards;

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr glm::quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};
// Below this the car counts as standing (m/s).
constexpr float kMovingSpeed = 1.0f;
// Squared horizontal speed below which the view does not swing with the car's motion.
constexpr float kStillSquaredSpeed = 0.1f;
// Start of the obstacle ray, away from the target point (which lies inside the car).
constexpr float kRayStart = 0.2f;

using engine::Clamp01;

glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), kUp); }
glm::quat Pitch(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(1.0f, 0.0f, 0.0f)); }

void SetLocalPose(engine::Transform& t, const glm::vec3& position, const glm::quat& rotation) {
    t.SetLocalPosition(position);
    t.SetLocalRotation(rotation);
}

engine::Transform* FindDescendant(engine::Transform& t, const std::string& name) {
    for (engine::Transform* child : t.children()) {
        if (child->gameObject().name() == name) return child;
        if (engine::Transform* deeper = FindDescendant(*child, name)) return deeper;
    }
    return nullptr;
}

}  // namespace

engine::VehicleController* CameraController::FindPlayerVehicle(engine::World& world) {
    for (engine::GameObject* g : world.FindGameObjectsWithTag("Player"))
        if (auto* v = g->GetComponent<engine::VehicleController>()) return v;
    return nullptr;
}

// ---- views ------------------------------------------------------------------------------

const CameraPreset* CameraController::ActivePreset() const { return PresetAt(ActivePresetIndex); }

const CameraPreset* CameraController::PresetAt(int index) const {
    if (index < 0 || index >= static_cast<int>(CameraPresets.size())) return nullptr;
    return &CameraPresets[static_cast<std::size_t>(index)];
}

// The added n makes negative indices wrap too, because % keeps the sign in C++: with 4 views, -1
// gives (-1 + 4) % 4 = 3 and 4 gives 0. An empty list gives 0, which PresetAt still rejects.
int CameraController::WrapIndex(int index) const {
    const int n = static_cast<int>(CameraPresets.size());
    if (n == 0) return 0;
    return ((index % n) + n) % n;
}

void CameraController::SetActivePreset(int index) {
    ActivePresetIndex = index;
    const CameraPreset* preset = PresetAt(index);
    if (!preset) return;
    onFirstPersonCamActive.Raise(preset->isThisFirstPersonCamera);
    GameManager::NotifyCameraViewChanged(index);
}

bool CameraController::IsCurrentCamReverse() const {
    for (std::size_t i = 0; i < CameraPresets.size(); ++i)
        if (CameraPresets[i].PresetName == kReverseViewName) return static_cast<int>(i) == ActivePresetIndex;
    return false;
}

void CameraController::SetNextCamera() {
    if (Halt) {
        StopCoroutine(Halt);
        Halt = {};
    }
    if (CameraPresets.empty()) return;
    ChangeTo(WrapIndex(ActivePresetIndex + 1));
    SoftMoveCamera();
}

void CameraController::SetCamera(int cameraIndex) {
    if (CameraPresets.empty()) return;
    const int index = WrapIndex(cameraIndex);
    if (index != cameraIndex)
        engine::Log::Warning("CameraController on '{}': there is no view {} ({} views); view {} is used", name(),
                             cameraIndex, CameraPresets.size(), index);
    ChangeTo(index);
    // Before Start has finished, only the index and the stored preference change; Initialize reads
    // the preference back when useSavedCam is set.
    if (ready_) SoftMoveCamera();
}

// Records the choice without moving the camera, so callers follow up with SoftMoveCamera where the
// view should show. The yaw pivot goes back to zero because a first-person view shifts it sideways
// in UpdatePivots, while the other branch there sets only its rotation, so the shift would stay.
void CameraController::ChangeTo(int index) {
    ActivePresetIndex = index;
    LimitedHorizontalRotation = 0.0f;
    if (engine::Transform* yaw = Pivot(HorizontalRotation)) yaw->SetLocalPosition(glm::vec3(0.0f));
    engine::PlayerPrefs::SetInt(SaveKeys::CameraIndex(PlayerIndex), index);
}

void CameraController::SoftMoveCamera() { SoftMoveCamera(true); }

// The view is settled first because UpdateActiveCamera may skip to another one, which starts its
// own ease through SetNextCamera. That routine is then stopped here, and a single one runs towards
// the view finally chosen.
void CameraController::SoftMoveCamera(bool needCheckObstacles) {
    UpdateActiveCamera(false);
    if (softMove_) {
        StopCoroutine(softMove_);
        softMove_ = {};
    }
    if (!gameObject().activeInHierarchy()) {
        // Switched off (level end): nothing eases while it is off, so the view is simply set.
        UpdateActiveCamera(true);
        return;
    }
    softMove_ = StartCoroutine(ESoftMoveCamera(needCheckObstacles));
}

// With false this only validates and announces the view; with true it also puts the pivots and the
// holder straight into its pose. An index outside the list is wrapped with a warning.
void CameraController::UpdateActiveCamera(bool fastCameraRotation) {
    if (CameraPresets.empty()) return;
    if (!PresetAt(ActivePresetIndex)) {
        const int index = WrapIndex(ActivePresetIndex);
        engine::Log::Warning("CameraController on '{}': view {} does not exist ({} views); view {} is used", name(),
                             ActivePresetIndex, CameraPresets.size(), index);
        ActivePresetIndex = index;
    }
    const CameraPreset& preset = CameraPresets[static_cast<std::size_t>(ActivePresetIndex)];
    if (preset.IsFirstPerson && Vehicle() && !FirstPersonPoint()) {
        // Nowhere to sit: the next view instead (at most once round the list). The skipped view
        // is never announced.
        if (skipping_ >= static_cast<int>(CameraPresets.size())) {
            engine::Log::Error("CameraController on '{}': every view is a first-person view and '{}' has no {}",
                               name(), Vehicle()->name(), kFirstPersonPointName);
            return;
        }
        // Counts nested skips, as SetNextCamera leads back here through SoftMoveCamera. With 3
        // views that all need a missing seat, the counter reaches 3 and the error above ends the
        // recursion.
        ++skipping_;
        SetNextCamera();
        --skipping_;
        return;
    }
    SetActivePreset(ActivePresetIndex);
    if (!fastCameraRotation) return;

    engine::Transform* yaw = Pivot(HorizontalRotation);
    engine::Transform* pitch = Pivot(VerticalRotation);
    engine::Transform* holder = Pivot(CameraParentTransform);
    if (preset.EnableRotation) {
        TargetHorizontalRotation = 0.0f;
        TargetVerticalRotation = 0.0f;
        if (yaw) yaw->SetLocalRotation(kIdentity);
        if (pitch) pitch->SetLocalRotation(kIdentity);
    }
    // A first-person view sits exactly on the root, which TargetPoint places at the seat. A zero
    // RayDistance also keeps CheckObstacles from casting, as its ray needs more than kRayStart.
    if (preset.IsFirstPerson) {
        _localCamPos = glm::vec3(0.0f);
        if (holder) SetLocalPose(*holder, glm::vec3(0.0f), kIdentity);
        RayDistance = 0.0f;
    } else {
        glm::quat rotation;
        preset.OffsetForVehicleSize(VehicleSize(), _localCamPos, rotation);
        if (holder) SetLocalPose(*holder, _localCamPos, rotation);
        RayDistance = glm::length(_localCamPos);
    }
}

// Moves the holder a fraction of the remaining way each frame: with a delta time of 0.02 and a
// speed of 5, k is 0.1, so a distance of 2 shrinks to 1.8, then 1.62. The goal is taken once at
// the start, so a change in vehicle size needs a new call, as the trailer listener makes.
engine::Routine CameraController::ESoftMoveCamera(bool needCheckObstacles) {
    const CameraPreset* preset = ActivePreset();
    if (!preset) co_return;
    glm::vec3 targetPosition(0.0f);
    glm::quat targetRotation = kIdentity;
    if (!preset->IsFirstPerson) preset->OffsetForVehicleSize(VehicleSize(), targetPosition, targetRotation);
    if (preset->resetCameraRotOnCamSwitch) {
        TargetHorizontalRotation = 0.0f;
        TargetVerticalRotation = 0.0f;
    }
    while (true) {
        co_await engine::EndOfFrame();
        // Fetched again after each wait, since the pivots or the active view may have changed
        // while the routine was suspended.
        engine::Transform* holder = Pivot(CameraParentTransform);
        preset = ActivePreset();
        if (!holder || !preset) break;
        const float k = Clamp01(engine::Time::deltaTime() * ChangeCameraSpeed);
        // Eased from the view's own offset, not from where the obstacle pull-in or the
        // acceleration offset put the camera last frame, so neither builds up over the move.
        _localCamPos = glm::mix(_localCamPos, targetPosition, k);
        const glm::quat rotation = Blend(holder->localRotation(), targetRotation, k);
        SetLocalPose(*holder, _localCamPos, rotation);
        RayDistance = glm::length(_localCamPos) + DistanceToObstacle;
        if (!(needCheckObstacles && CheckObstacles(*preset))) AccelerationOffset(*preset);
        const glm::vec3 left = _localCamPos - targetPosition;
        // Done within 0.00001 units and about 0.16 degrees. The absolute value is needed because a
        // quaternion and its negative are the same rotation. With a zero delta time k is 0 and the
        // loop just waits.
        if (glm::dot(left, left) < 1e-10f && std::abs(glm::dot(rotation, targetRotation)) > 0.999999f) {
            RayDistance = glm::length(targetPosition) + DistanceToObstacle;
            break;
        }
    }
    softMove_ = {};
}

// A stored handle alone proves nothing: the routine leaves it set when it returns early for want
// of a view, so the scheduler is asked as well.
bool CameraController::IsSoftMoving() const {
    return softMove_ && gameObject().world().scheduler().IsRunning(softMove_);
}

// ---- binding ----------------------------------------------------------------------------

void CameraController::Awake() {
    EnsurePivots();
    ActivePresetIndex = 0;
    if (CameraPresets.empty())
        engine::Log::Warning("CameraController on '{}' has no views: the camera stays where it is", name());
    UpdateActiveCamera(true);
}

void CameraController::Start() {
    if (!IsInitialized()) {
        engine::VehicleController* target = TargetVehicle.Get();
        if (!target) target = FindPlayerVehicle(gameObject().world());
        if (target) Initialize(target);
    }
    BindUserControl();
    ready_ = true;
}

// Listeners are dropped before the base class takes the new vehicle. When that fails, the result
// is false and no vehicle is listened to.
bool CameraController::Initialize(engine::VehicleController* vehicle) {
    StopListeningToCar();
    if (!InitializePlayer::Initialize(vehicle)) return false;
    reportedNoCar_ = false;
    bounds_ = camera::VehicleBounds::Of(vehicle->gameObject());
    firstPersonPoint_ = nullptr;  // looked for on the new vehicle when first needed
    pose_ = vehicle->GetComponent<engine::PoseInterpolator>();
    // No real frame has this number, so the next TargetPoint call cannot reuse a point worked out
    // for the previous vehicle.
    targetFrame_ = ~0ull;
    ListenToCar();

    TargetHorizontalRotation = 0.0f;
    TargetVerticalRotation = 0.0f;
    LimitedHorizontalRotation = 0.0f;
    TimerAfterMouseMove = 0.0f;
    if (engine::Transform* yaw = Pivot(HorizontalRotation)) SetLocalPose(*yaw, glm::vec3(0.0f), kIdentity);
    if (engine::Transform* pitch = Pivot(VerticalRotation)) pitch->SetLocalRotation(kIdentity);
    glm::vec3 carPosition;
    glm::quat carRotation;
    CarPose(carPosition, carRotation);
    transform().SetPositionAndRotation(TargetPoint(), carRotation);

    FindMainCamera();
    if (engine::Camera* cam = MainCamera.Get()) PreInitializedFOV = cam->fieldOfView;

    int index = 0;
    if (useSavedCam) {
        // Stored per PlayerIndex, 0 when nothing was saved. The list may have become shorter since
        // then: a stored 5 with 4 views becomes 1.
        index = engine::PlayerPrefs::GetInt(SaveKeys::CameraIndex(PlayerIndex), 0);
        if (!CameraPresets.empty() && !PresetAt(index)) {
            engine::Log::Warning("CameraController on '{}': the stored view {} does not exist ({} views); view {} is used",
                                 name(), index, CameraPresets.size(), WrapIndex(index));
            index = WrapIndex(index);
        }
    }
    ActivePresetIndex = index;
    UpdateActiveCamera(true);
    return true;
}

void CameraController::Uninitialize() {
    if (engine::Camera* cam = MainCamera.Get()) cam->fieldOfView = PreInitializedFOV;
    StopListeningToCar();
    InitializePlayer::Uninitialize();
}

// The listeners capture this, so they must be removed before the controller goes; the input and
// the vehicle may outlive it.
void CameraController::OnDestroy() {
    ReleaseUserControl();
    StopListeningToCar();
    InitializePlayer::OnDestroy();
}

void CameraController::EnsurePivots() {
    // A missing pivot is made (and logged) so that the rig always has its three levels.
    auto ensure = [this](engine::Ref<engine::GameObject>& node, engine::Transform& parent, const char* label) {
        if (node) return;
        engine::Transform* existing = parent.Find(label);
        if (!existing) {
            engine::GameObject* g = gameObject().world().CreateObject(label, gameObject().scene());
            g->transform().SetParent(&parent, false);
            existing = &g->transform();
            engine::Log::Info("CameraController on '{}': no {} was given; one was made", name(), label);
        }
        node = &existing->gameObject();
    };
    // The order matters: each call guarantees the node whose transform the next one uses as
    // parent. A node that was already assigned keeps its place in the hierarchy.
    ensure(HorizontalRotation, transform(), "HorizontalRotation");
    ensure(VerticalRotation, HorizontalRotation->transform(), "VerticalRotation");
    ensure(CameraParentTransform, VerticalRotation->transform(), "CameraParentTransform");
}

engine::Transform* CameraController::Pivot(const engine::Ref<engine::GameObject>& node) const {
    engine::GameObject* g = node.Get();
    return g ? &g->transform() : nullptr;
}

// An assigned UserControl is used as it is. Otherwise the scene is searched for an initialized
// input on the same vehicle, as often as inputGate_ allows, or at once when the vehicle differs
// from the one last searched for.
void CameraController::BindUserControl() {
    CarControllerInput* input = UserControl.Get();
    const bool otherCar = Vehicle() != inputSearchedFor_.Get();
    if (!input && Vehicle() && (inputGate_.Due(gameObject().world()) || otherCar)) {
        inputSearchedFor_ = Vehicle();
        for (CarControllerInput* candidate : gameObject().world().FindObjectsOfType<CarControllerInput>())
            if (candidate->IsInitialized() && candidate->Vehicle() == Vehicle()) {
                input = candidate;
                UserControl = input;
                break;
            }
    }
    // LateUpdate comes through here each frame, so an unchanged binding must stop at this point;
    // adding the listener again would advance several views per command.
    if (input == boundInput_.Get()) return;
    ReleaseUserControl();
    if (!input) return;
    boundInput_ = input;
    changeViewToken_ = input->OnChangeViewAction.Add([this] { SetNextCamera(); });
}

void CameraController::ReleaseUserControl() {
    if (CarControllerInput* input = boundInput_.Get()) input->OnChangeViewAction.Remove(changeViewToken_);
    boundInput_ = nullptr;
    changeViewToken_ = engine::kNoToken;
}

void CameraController::ListenToCar() {
    engine::VehicleController* vehicle = Vehicle();
    if (!vehicle) return;
    listenedCar_ = vehicle;
    resetToken_ = vehicle->OnAfterResetVehicleAction.Add([this] { OnCarReset(); });
    // A trailer changes VehicleSize, so the camera is eased to the offset that fits the new
    // length.
    if (CarController* car = Car()) trailerToken_ = car->OnConnectTrailer.Add([this] { SoftMoveCamera(); });
}

// Works on listenedCar_, not Vehicle(), because the tokens belong to the vehicle that issued them,
// and the bound one may have changed since.
void CameraController::StopListeningToCar() {
    if (engine::VehicleController* vehicle = listenedCar_.Get()) {
        vehicle->OnAfterResetVehicleAction.Remove(resetToken_);
        if (auto* car = dynamic_cast<CarController*>(vehicle)) car->OnConnectTrailer.Remove(trailerToken_);
    }
    listenedCar_ = nullptr;
    resetToken_ = trailerToken_ = engine::kNoToken;
}

void CameraController::FindMainCamera() {
    engine::Transform* holder = Pivot(CameraParentTransform);
    if (MainCamera) return;
    engine::World& world = gameObject().world();
    engine::Camera* found = nullptr;
    for (engine::Camera* c : world.FindObjectsOfType<engine::Camera>())
        if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) {
            found = c;
            break;
        }
    if (!found)
        for (engine::Camera* c : world.FindObjectsOfType<engine::Camera>(true))
            if (c->CompareTag("MainCamera")) {
                found = c;
                break;
            }
    if (!found) {
        engine::GameObject* g = world.CreateObject("MainCamera", gameObject().scene());
        g->SetTag("MainCamera");
        if (holder) g->transform().SetParent(holder, false);
        found = g->AddComponent<engine::Camera>();
        engine::Log::Info("CameraController on '{}': the scene has no main camera; one was made", name());
    } else if (holder && !found->transform().IsChildOf(*holder)) {
        // A camera found elsewhere in the scene is taken into the rig, or it would not follow.
        found->transform().SetParent(holder, false);
        SetLocalPose(found->transform(), glm::vec3(0.0f), kIdentity);
    }
    MainCamera = found;
}

engine::Transform* CameraController::FirstPersonPoint() const {
    engine::VehicleController* vehicle = Vehicle();
    if (!vehicle) return nullptr;
    // Only a hit is kept. A null result leaves the reference empty, so a vehicle without the point
    // is searched again on each call.
    if (!firstPersonPoint_) firstPersonPoint_ = FindDescendant(vehicle->transform(), kFirstPersonPointName);
    return firstPersonPoint_.Get();
}

// The car was measured once in Initialize, whereas a trailer is measured on each call because it
// can come and go. A car of 5 with a trailer of 12 gives 17, which the presets turn into the
// camera offset.
float CameraController::VehicleSize() const {
    if (!Vehicle()) return 0.0f;
    float size = bounds_.Size();
    if (CarController* car = Car())
        if (engine::Trailer* trailer = car->ConnectedTrailer.Get())
            size += camera::VehicleBounds::Of(trailer->gameObject()).Size();
    return size;
}

void CameraController::CarPose(glm::vec3& position, glm::quat& rotation) const {
    engine::VehicleController* vehicle = Vehicle();
    if (!vehicle) {
        position = transform().position();
        rotation = transform().rotation();
        return;
    }
    position = vehicle->transform().position();
    rotation = vehicle->transform().rotation();
    // Where the car is drawn this frame, so that the view does not shake against it.
    if (engine::PoseInterpolator* pose = pose_.Get(); pose && pose->isActiveAndEnabled())
        pose->CurrentPose(position, rotation);
}

glm::vec3 CameraController::TargetPoint() {
    // Once per frame; a physics step in between (Start runs before the frame's steps) moves the car.
    const engine::World& world = gameObject().world();
    if (world.frameCount() == targetFrame_ && world.fixedStepCount() == targetFixedStep_) return targetPoint_;
    engine::VehicleController* vehicle = Vehicle();
    if (!vehicle || !(vehicle->RB || vehicle->GetComponent<engine::Rigidbody>())) {
        targetPoint_ = transform().position();
    } else {
        glm::vec3 position;
        glm::quat rotation;
        CarPose(position, rotation);
        const CameraPreset* preset = ActivePreset();
        engine::Transform* seat = FirstPersonPoint();
        if (preset && preset->IsFirstPerson && seat) {
            // The seat is taken in the vehicle's local space and put back with the pose from
            // CarPose. Its world position would ignore the interpolation, and the view would shake
            // against the drawn car.
            const glm::vec3 local = vehicle->transform().InverseTransformPoint(seat->position());
            targetPoint_ = position + rotation * local;
        } else {
            targetPoint_ = position + rotation * bounds_.Centre();
        }
    }
    targetFrame_ = world.frameCount();
    targetFixedStep_ = world.fixedStepCount();
    return targetPoint_;
}

bool CameraController::CarIsGrounded() const {
    engine::VehicleController* vehicle = Vehicle();
    // No vehicle or no wheels counts as grounded, which keeps UpdateRotation on its level view
    // rather than the in-flight one. Otherwise one wheel on the ground is enough.
    if (!vehicle || vehicle->Wheels.empty()) return true;
    for (const engine::Wheel& w : vehicle->Wheels)
        if (w.IsGrounded()) return true;
    return false;
}

glm::vec3 CameraController::MeanGroundNormal() const {
    glm::vec3 sum(0.0f);
    int n = 0;
    if (engine::VehicleController* vehicle = Vehicle())
        for (const engine::Wheel& w : vehicle->Wheels) {
            engine::WheelHit hit;
            if (w.wheelCollider && w.wheelCollider->GetGroundHit(hit)) {
                sum += hit.normal;
                ++n;
            }
        }
    // Without contact, or with normals that cancel out, normalizing would divide by zero, so world
    // up is used instead.
    if (n == 0 || glm::dot(sum, sum) < 1e-10f) return kUp;
    return glm::normalize(sum);
}

glm::vec3 CameraController::CarVelocity() const {
    engine::VehicleController* vehicle = Vehicle();
    if (!vehicle) return glm::vec3(0.0f);
    engine::Rigidbody* body = vehicle->RB.Get();
    if (!body) body = vehicle->GetComponent<engine::Rigidbody>();
    return body ? body->velocity() : glm::vec3(0.0f);
}

// The car has jumped within the frame, so the cached target point is discarded and the root
// follows at once. The view is set straight again only while the player is not looking around.
void CameraController::OnCarReset() {
    targetFrame_ = ~0ull;
    transform().SetPosition(TargetPoint());
    const CameraPreset* preset = ActivePreset();
    if (preset && preset->EnableRotation && !IsLookAroundHeld()) UpdateActiveCamera(true);
}

// ---- every step -------------------------------------------------------------------------

void CameraController::FixedUpdate() {
    engine::VehicleController* vehicle = Vehicle();
    const CameraPreset* preset = ActivePreset();
    if (!vehicle || !preset) return;
    const float speed = vehicle->CurrentSpeed;
    // Smooths the speed change per fixed step: going from 10 to 10.2 with GForceLerp 0.1 moves
    // CarSpeedDelta from 0 to 0.02. The factor has no time term, so the response depends on the
    // length of the fixed step.
    CarSpeedDelta += ((speed - PrevCarSpeed) - CarSpeedDelta) * Clamp01(preset->GForceLerp);
    PrevCarSpeed = speed;
}

void CameraController::LateUpdate() {
    if (!Vehicle()) {
        // No car yet (or it went with a reload): look for the player's one, else wait.
        engine::VehicleController* target = TargetVehicle.Get();
        if (!target && carGate_.Due(gameObject().world())) target = FindPlayerVehicle(gameObject().world());
        if (!target) {
            if (!reportedNoCar_)
                engine::Log::Info("CameraController on '{}': no player car to follow yet", name());
            reportedNoCar_ = true;
            return;
        }
        if (!Initialize(target)) return;
    }
    BindUserControl();
    if (allowCameraCustomization) UpdateActiveCamera(true);
    const CameraPreset* preset = ActivePreset();
    if (!preset) return;

    const float dt = engine::Time::deltaTime();
    // This sets the angle targets that UpdatePivots eases to, and the root needs its final pose
    // before CheckObstacles casts from it. The pivots get unscaled time, so looking around does
    // not slow down with the game clock.
    UpdateRotation(*preset, dt);
    UpdatePivots(*preset, engine::Time::unscaledDeltaTime());
    UpdatePosition(*preset);
    UpdateFieldOfView(*preset, dt);
    // During a soft move the routine calls CheckObstacles itself; doing it here as well would
    // place the holder twice.
    if (!IsSoftMoving()) {
        softMove_ = {};
        if (!CheckObstacles(*preset)) AccelerationOffset(*preset);
    }
    UpdateShake(*preset, dt);
}

void CameraController::UpdateRotation(const CameraPreset& preset, float dt) {
    engine::VehicleController* vehicle = Vehicle();
    engine::Transform& root = transform();
    const float blend = Clamp01(preset.SetRotationSpeed * dt);
    if (!preset.EnableRotation) {
        TargetHorizontalRotation = 0.0f;
        TargetVerticalRotation = 0.0f;
        root.SetRotation(Blend(root.rotation(), kIdentity, blend));
        return;
    }

    const glm::vec3 velocity = CarVelocity();
    // Horizontal speed squared, so the 0.1 threshold is about 0.32 m/s. Vertical motion is left
    // out, so a car dropping straight down counts as still.
    const float h2 = velocity.x * velocity.x + velocity.z * velocity.z;
    const float speed = vehicle->CurrentSpeed;
    glm::vec2 delta(0.0f);
    if (CarControllerInput* input = UserControl.Get()) {
        ManualRotation = input->ManualCameraRotation;
        delta = input->ViewDelta;
    } else {
        ManualRotation = false;
    }
    const bool grounded = CarIsGrounded();

    if (ManualRotation) {
        // An elapsed hold means that a new look-around begins. It starts from straight ahead, not
        // from an automatic angle such as 180 while reversing.
        if (TimerAfterMouseMove <= 0.0f) {
            TargetHorizontalRotation = 0.0f;
            TargetVerticalRotation = 0.0f;
        }
        TargetHorizontalRotation = preset.cameraRotateSpeedXMultiplier * (TargetHorizontalRotation + delta.x);
        // The limits are put in order first, since std::clamp is undefined when its lower bound is
        // above the upper one.
        TargetVerticalRotation =
            std::clamp(preset.cameraRotateSpeedYMultiplier * (TargetVerticalRotation - delta.y),
                       std::min(preset.MinVerticalAngle, preset.MaxVerticalAngle),
                       std::max(preset.MinVerticalAngle, preset.MaxVerticalAngle));
        TimerAfterMouseMove = DellayAfterMouseMove;
    } else if (TimerAfterMouseMove > 0.0f) {
        // Held; the hold runs out only while driving.
        if (speed > kMovingSpeed) TimerAfterMouseMove -= dt;
    } else {
        TargetVerticalRotation = 0.0f;
        const CarController* car = Car();
        // The cases are tried in order. When none applies, as at a crawl or with the automatic
        // turn switched off, the last horizontal target is kept.
        if (h2 <= kStillSquaredSpeed || !grounded) {
            TargetHorizontalRotation = 0.0f;
        } else if (car && car->CurrentGear() < 0 && autoRotateCamOnReverseGear) {
            engine::Transform* seat = FirstPersonPoint();
            const bool seatOnTheRight =
                seat && vehicle->transform().InverseTransformPoint(seat->position()).x > 0.0f;
            // The sign picks the side over which the driver looks back. UpdatePivots clamps it, so
            // with a limit of 120 a right-hand seat turns to -120. Other views swing fully round.
            TargetHorizontalRotation = preset.IsFirstPerson && seatOnTheRight ? -180.0f : 180.0f;
        } else if (speed > kMovingSpeed && autoRotateCamOnReverseGear) {
            const float a = vehicle->VelocityAngle;
            const float m = preset.AdditionalRotationMultiplier;
            // Angles up to 90 degrees are scaled by m, and from there the scaling fades out until
            // 180. With m = 0.5, an angle of 40 gives 20, and 135 gives 101.25, halfway between
            // 67.5 and 135.
            TargetHorizontalRotation = glm::mix(a * m, a, Clamp01((std::abs(a) - 90.0f) / 90.0f));
        }
    }

    glm::vec3 carPosition;
    glm::quat carRotation;
    CarPose(carPosition, carRotation);
    const glm::vec3 forward = carRotation * glm::vec3(0.0f, 0.0f, 1.0f);
    glm::quat target;
    if (preset.IsFirstPerson) {
        target = carRotation;
    } else if (preset.OnlyYRotation) {
        target = LookRotation(glm::vec3(forward.x, 0.0f, forward.z), kUp);
    } else if (grounded || speed < kMovingSpeed || h2 <= kStillSquaredSpeed) {
        // Level on slopes up to 30 degrees, tilting with the ground only beyond that.
        const glm::vec3 n = MeanGroundNormal();
        // Clamped because rounding can push the dot product slightly past 1, where acos gives NaN.
        // A slope of 60 degrees then gives the ground normal a weight of (60 - 30) / 60 = 0.5.
        const float theta = glm::degrees(std::acos(std::clamp(glm::dot(n, kUp), -1.0f, 1.0f)));
        glm::vec3 up = glm::mix(kUp, n, Clamp01((theta - 30.0f) / 60.0f));
        if (glm::dot(up, up) < 1e-10f) up = kUp;
        target = LookRotation(forward, glm::normalize(up));
    } else {
        // In flight the view follows the path rather than the turning body. The horizontal speed
        // test above rules out a direction near zero.
        target = LookRotation(velocity, kUp);
    }
    root.SetRotation(Blend(root.rotation(), target, blend));
}

void CameraController::UpdatePivots(const CameraPreset& preset, float unscaledDt) {
    const float k = Clamp01(unscaledDt * preset.SetRotationSpeed);
    if (engine::Transform* yaw = Pivot(HorizontalRotation)) {
        // The first-person angle is eased as a plain number, so a turn from one side to the other
        // passes through straight ahead. A slerp from -120 to 120 would take the shorter way round
        // the back.
        if (preset.IsFirstPerson) {
            const float limit = std::abs(preset.LookingBackLimitAngle);
            if (std::abs(TargetHorizontalRotation) != limit)
                LimitedHorizontalRotation =
                    glm::mix(LimitedHorizontalRotation, std::clamp(TargetHorizontalRotation, -limit, limit), k);
            // The head moves sideways in proportion to its turn: an offset of 0.2, a limit of 120
            // and an angle of -60 give -0.1. The test avoids dividing by a zero limit.
            const float shift = limit > 0.0f ? preset.LookingBackXOffset * LimitedHorizontalRotation / limit : 0.0f;
            SetLocalPose(*yaw, glm::vec3(shift, 0.0f, 0.0f), Yaw(LimitedHorizontalRotation));
        } else {
            yaw->SetLocalRotation(glm::slerp(yaw->localRotation(), Yaw(TargetHorizontalRotation), k));
        }
    }
    if (engine::Transform* pitch = Pivot(VerticalRotation))
        pitch->SetLocalRotation(glm::slerp(pitch->localRotation(), Pitch(TargetVerticalRotation), k));
}

void CameraController::UpdatePosition(const CameraPreset& preset) {
    glm::vec3 position = TargetPoint();
    // Moves the target ahead of the car: a multiplier of 2 at speed 50 gives 1 unit, and the full
    // 2 from speed 100 on. The root is then set without easing, so it cannot lag behind.
    if (preset.VelocityMultiplier > 0.0f) {
        glm::vec3 carPosition;
        glm::quat carRotation;
        CarPose(carPosition, carRotation);
        position += carRotation * glm::vec3(0.0f, 0.0f, 1.0f) * preset.VelocityMultiplier *
                    Clamp01(Vehicle()->CurrentSpeed / 100.0f);
    }
    transform().SetPosition(position);
}

void CameraController::UpdateFieldOfView(const CameraPreset& preset, float dt) {
    engine::Camera* cam = MainCamera.Get();
    if (!cam) return;
    const CarController* car = Car();
    const float boost = car && car->InBoost ? Clamp01(car->CurrentAcceleration) : 0.0f;
    // With 60 standard, 75 boosted, a speed offset of 10, speed 50 and full acceleration in boost,
    // the goal is 60 + 15 + 5 = 80.
    const float target = preset.StandardFOV + boost * (preset.BoostFOV - preset.StandardFOV) +
                         Clamp01(Vehicle()->CurrentSpeed / 100.0f) * preset.SpeedFOVOffset;
    cam->fieldOfView = glm::mix(cam->fieldOfView, target, Clamp01(preset.ChangeFovSpeed * dt));
}

// Returns true when a wall forced the camera in; callers then leave out AccelerationOffset, which
// could push it back into the wall. Otherwise the holder is set to _localCamPos plus shake, which
// also undoes an earlier pull-in or acceleration offset.
bool CameraController::CheckObstacles(const CameraPreset& preset) {
    engine::Transform* holder = Pivot(CameraParentTransform);
    if (!holder) return false;
    // The pull-in only keeps walls out of the picture: no ray when nothing is drawn.
    if (preset.CheckObstacles && RayDistance > kRayStart && gameObject().world().presenting()) {
        const glm::vec3 root = transform().position();
        // The camera may sit off its holder (the speed-dependent distance moves it back): the ray
        // goes to where the camera itself is wanted, and a pull-in places the camera, not just
        // its holder, in front of the wall.
        glm::vec3 cameraOffset(0.0f);
        if (engine::Camera* cam = MainCamera.Get(); cam && cam->transform().parent() == holder)
            cameraOffset = holder->TransformPoint(cam->transform().localPosition()) - holder->position();
        // Towards where the view puts the camera (not where a pull-in left it last frame).
        const glm::vec3 wanted =
            (holder->parent() ? holder->parent()->TransformPoint(_localCamPos) : _localCamPos) + cameraOffset;
        const glm::vec3 toWanted = wanted - root;
        const float len = glm::length(toWanted);
        if (len >= 1e-5f) {
            const glm::vec3 d = toWanted / len;
            // Also far enough to see a wall the acceleration offset would push the camera into.
            const float pushBack = preset.EnableGForceOffset
                                       ? std::abs(CarSpeedDelta) * std::max(preset.AccelerationGForceMultiplier,
                                                                            preset.BrakeGForceMultiplier)
                                       : 0.0f;
            const float rayLength = RayDistance + glm::length(cameraOffset) + pushBack - kRayStart;
            const int n = engine::Physics::RaycastNonAlloc(root + d * kRayStart, d, hits_.data(), kRayHits, rayLength,
                                                          ObstacleMask, engine::QueryTriggerInteraction::Ignore);
            const engine::RaycastHit* nearest = nullptr;
            for (int i = 0; i < n; ++i) {
                const engine::RaycastHit& h = hits_[static_cast<std::size_t>(i)];
                // Triggers and anything with a rigidbody are passed over, so the followed car and
                // other moving bodies do not pull the camera in.
                if (!h.collider || h.collider->isTrigger() || h.rigidbody || h.collider->attachedRigidbody())
                    continue;
                if (!nearest || h.distance < nearest->distance) nearest = &h;
            }
            if (nearest) {
                // The gap kept in front of the wall, never further out than the view wants.
                const float fromRoot = glm::length(nearest->point - root);
                // With the wanted point at 6 and a gap of 0.3, a wall at 4 puts the camera at 3.7,
                // and one at 6.5 leaves it at 6. A wall no further away than the gap puts it on
                // the root. Distances are taken from the root, not from the shifted ray start.
                const glm::vec3 cameraAt =
                    fromRoot > DistanceToObstacle ? root + d * std::min(fromRoot - DistanceToObstacle, len) : root;
                holder->SetPosition(cameraAt - cameraOffset);
                return true;
            }
        }
    }
    holder->SetLocalPosition(_localCamPos + CurrentShakeCameraPos);
    return false;
}

void CameraController::AccelerationOffset(const CameraPreset& preset) {
    if (!preset.EnableGForceOffset) return;
    engine::Transform* holder = Pivot(CameraParentTransform);
    if (!holder) return;
    glm::vec3 p = holder->localPosition();
    // Gaining speed moves the camera back and braking moves it forward: a delta of 0.02 times 10
    // shifts z by -0.2. The shift adds to the present position, so CheckObstacles must have reset
    // the holder first.
    p.z -= CarSpeedDelta * (CarSpeedDelta > 0.0f ? preset.AccelerationGForceMultiplier : preset.BrakeGForceMultiplier);
    holder->SetLocalPosition(p);
}

void CameraController::UpdateShake(const CameraPreset& preset, float dt) {
    if (!preset.EnableShake) {
        CurrentShakeCameraPos = TargetShakeCameraPos = glm::vec3(0.0f);
        return;
    }
    const float speed = Vehicle()->CurrentSpeed;
    const float range = preset.MaxSpeedForMaxShake - preset.MinSpeedForStartShake;
    // With limits of 20 and 60, a speed of 40 gives k = 0.5, which halves both the radius and the
    // pace. When the limits coincide, k switches from 0 to 1 at the start speed instead of
    // dividing by zero.
    float k = range > 1e-6f ? Clamp01((speed - preset.MinSpeedForStartShake) / range)
                            : (speed >= preset.MinSpeedForStartShake ? 1.0f : 0.0f);
    if (speed < preset.MinSpeedForStartShake) {
        TargetShakeCameraPos = glm::vec3(0.0f);
        // Full pace for the way back to rest; the fraction above would be 0 here and leave the
        // camera off centre.
        k = 1.0f;
    } else {
        const glm::vec3 left = CurrentShakeCameraPos - TargetShakeCameraPos;
        if (glm::dot(left, left) < 1e-10f) {
            const float rx = std::abs(preset.ShakeCameraRadius.x);
            const float ry = std::abs(preset.ShakeCameraRadius.y);
            std::uniform_real_distribution<float> x(-rx, rx), y(-ry, ry);
            TargetShakeCameraPos = glm::vec3(k * x(shakeRandom_), k * y(shakeRandom_), 0.0f);
        }
    }
    CurrentShakeCameraPos = MoveTowards(CurrentShakeCameraPos, TargetShakeCameraPos, k * preset.ShakeSpeed * dt);
}

// Lists the assigned and tunable fields; run-time state such as CarSpeedDelta and the rotation
// targets is left out.
void CameraController::Describe(engine::Fields<CameraController>& f) {
    f.Inherit<InitializePlayer>();
    f("UserControl", &CameraController::UserControl);
    f("CameraPresets", &CameraController::CameraPresets);
    f("HorizontalRotation", &CameraController::HorizontalRotation);
    f("VerticalRotation", &CameraController::VerticalRotation);
    f("CameraParentTransform", &CameraController::CameraParentTransform);
    f("MainCamera", &CameraController::MainCamera);
    f("ChangeCameraSpeed", &CameraController::ChangeCameraSpeed);
    f("DellayAfterMouseMove", &CameraController::DellayAfterMouseMove);
    f("ObstacleMask", &CameraController::ObstacleMask);
    f("DistanceToObstacle", &CameraController::DistanceToObstacle);
    f("useSavedCam", &CameraController::useSavedCam);
    f("allowCameraCustomization", &CameraController::allowCameraCustomization);
    f("autoRotateCamOnReverseGear", &CameraController::autoRotateCamOnReverseGear);
}

ZEN_COMPONENT(CameraController);
