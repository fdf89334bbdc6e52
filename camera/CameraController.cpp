// CameraController, in five files along its sections:
//   CameraController.cpp           binding (the car, its input, its events, the pivots, the camera)
//                                  and the late frame that runs the follow
//   CameraControllerViews.cpp      the views: choosing one, applying it, easing into it
//   CameraControllerTarget.cpp     what the camera reads of the car: pose, target point, ground
//   CameraControllerFollow.cpp     the follow: turning (look-around, reverse swing), pivots,
//                                  position, field of view, shake; the per-step speed change
//   CameraControllerObstacles.cpp  the pull-in in front of walls and the acceleration offset
#include "camera/CameraController.h"

#include "camera/CameraControllerRig.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/PoseInterpolator.h"
#include "engine/vehiclekit/VehicleController.h"
#include "shell/save/SaveKeys.h"
#include "vehicle/CarController.h"

using camera::rig::kIdentity;
using camera::rig::SetLocalPose;

engine::VehicleController* CameraController::FindPlayerVehicle(engine::World& world) {
    for (engine::GameObject* g : world.FindGameObjectsWithTag("Player"))
        if (auto* v = g->GetComponent<engine::VehicleController>()) return v;
    return nullptr;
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

bool CameraController::Initialize(engine::VehicleController* vehicle) {
    StopListeningToCar();
    if (!InitializePlayer::Initialize(vehicle)) return false;
    reportedNoCar_ = false;
    bounds_ = camera::VehicleBounds::Of(vehicle->gameObject());
    firstPersonPoint_ = nullptr;  // looked for on the new vehicle when first needed
    pose_ = vehicle->GetComponent<engine::PoseInterpolator>();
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
    ensure(HorizontalRotation, transform(), "HorizontalRotation");
    ensure(VerticalRotation, HorizontalRotation->transform(), "VerticalRotation");
    ensure(CameraParentTransform, VerticalRotation->transform(), "CameraParentTransform");
}

engine::Transform* CameraController::Pivot(const engine::Ref<engine::GameObject>& node) const {
    engine::GameObject* g = node.Get();
    return g ? &g->transform() : nullptr;
}

void CameraController::BindUserControl() {
    CarControllerInput* input = UserControl.Get();
    const bool otherCar = Vehicle() != inputSearchedFor_.Get();
    if (!input && Vehicle() && (inputGate_.Due(gameObject().world().typeGeneration<CarControllerInput>()) || otherCar)) {
        inputSearchedFor_ = Vehicle();
        for (CarControllerInput* candidate : gameObject().world().FindObjectsOfType<CarControllerInput>())
            if (candidate->IsInitialized() && candidate->Vehicle() == Vehicle()) {
                input = candidate;
                UserControl = input;
                break;
            }
    }
    if (input == boundInput_.Get()) return;
    ReleaseUserControl();
    if (!input) return;
    boundInput_ = input;
    changeViewLink_ = input->OnChangeViewAction.Subscribe([this] { SetNextCamera(); });
}

void CameraController::ReleaseUserControl() {
    changeViewLink_.Reset();
    boundInput_ = nullptr;
}

void CameraController::ListenToCar() {
    engine::VehicleController* vehicle = Vehicle();
    if (!vehicle) return;
    listenedCar_ = vehicle;
    resetLink_ = vehicle->OnAfterResetVehicleAction.Subscribe([this] { OnCarReset(); });
    if (CarController* car = Car())
        trailerLink_ = car->OnConnectTrailer.Subscribe([this] { SoftMoveCamera(); });
}

void CameraController::StopListeningToCar() {
    resetLink_.Reset();
    trailerLink_.Reset();
    listenedCar_ = nullptr;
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

void CameraController::OnCarReset() {
    targetFrame_ = ~0ull;
    transform().SetPosition(TargetPoint());
    const CameraPreset* preset = ActivePreset();
    if (preset && preset->EnableRotation && !IsLookAroundHeld()) UpdateActiveCamera(true);
}

// ---- every step -------------------------------------------------------------------------

void CameraController::LateUpdate() {
    if (!Vehicle()) {
        // No car yet (or it went with a reload): look for the player's one, else wait.
        engine::VehicleController* target = TargetVehicle.Get();
        if (!target && carGate_.Due(gameObject().world().typeGeneration<engine::VehicleController>()))
            target = FindPlayerVehicle(gameObject().world());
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
    UpdateRotation(*preset, dt);
    UpdatePivots(*preset, engine::Time::unscaledDeltaTime());
    UpdatePosition(*preset);
    UpdateFieldOfView(*preset, dt);
    if (!IsSoftMoving()) {
        softMove_ = {};
        if (!CheckObstacles(*preset)) AccelerationOffset(*preset);
    }
    UpdateShake(*preset, dt);
}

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
