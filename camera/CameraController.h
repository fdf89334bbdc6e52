#pragma once
// CameraController: the player's driving camera. It follows the player's car with one of its
// authored views (CameraPresets) and eases between them when the view changes.
//
// Node layout (missing pivots are created under the component's object):
//   root (this component; moved to the car's target point every late frame)
//     HorizontalRotation      yaw pivot (look-around, reverse swing)
//       VerticalRotation      pitch pivot (look-around)
//         CameraParentTransform   holds the camera at the view's offset
//           MainCamera
//
// Every late frame, with a car bound: the root turns toward the car's heading (or stays level
// for a view without rotation), the pivots follow the look-around (or swing round in reverse and
// with a slide), the root moves to the target point, the field of view eases toward its target
// for the speed and boost, the camera is pulled in front of any wall between it and the car, the
// acceleration offset is applied and the speed shake advances. Every physics step the smoothed
// speed change that drives the acceleration offset is updated.
//
// The view:
//   SetNextCamera()   the next view, wrapping round from the last to the first; stops a running
//                     quick-look routine (Halt) first.
//   SetCamera(i)      view i (wrapped into range), eased in once the component has started.
// Both store the choice under "CameraIndex0", which useSavedCam starts from next time, and both
// announce it (onFirstPersonCamActive, GameManager::OnCameraViewChanged() with the index).
//
// Binding: on its first frame it binds to TargetVehicle, or, without one, to the player's car
// (the vehicle tagged "Player"); until there is one it keeps looking every frame rather than
// switching the camera off. The driver's input (UserControl) is the bound CarControllerInput of
// that car when not authored; it is looked up until found, and its change-view command then
// cycles the views.
//
// Look-around: while the driver turns the camera by hand the target yaw and pitch follow the look
// delta; after they let go the view is held for DellayAfterMouseMove seconds of driving faster
// than 1 m/s (standing still it is held indefinitely), then returns.
//
// The first-person point is the vehicle's child node named "FirstPersonCameraPoint"; a
// first-person view on a vehicle without one is skipped.
#include <array>
#include <random>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "camera/CameraPreset.h"
#include "camera/VehicleBounds.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/SearchGate.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Routine.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "vehicle/CarControllerInput.h"
#include "vehicle/InitializePlayer.h"

namespace engine {
class PoseInterpolator;
}

class CameraController : public InitializePlayer {
public:
    // Names of the vehicle node and of the views the game looks for.
    static constexpr const char* kFirstPersonPointName = "FirstPersonCameraPoint";
    static constexpr const char* kThirdPersonName = "ThirdPerson";
    static constexpr const char* kReverseViewName = "ReverseView";
    // View indices the game relies on.
    static constexpr int kThirdPersonView = 1;
    static constexpr int kFirstPersonView = 2;
    static constexpr int kReverseView = 3;
    static constexpr int kQuickLookView = 4;

    // --- authored
    engine::Ref<CarControllerInput> UserControl;  // look-around and the change-view command
    std::vector<CameraPreset> CameraPresets;
    engine::Ref<engine::GameObject> HorizontalRotation;
    engine::Ref<engine::GameObject> VerticalRotation;
    engine::Ref<engine::GameObject> CameraParentTransform;
    engine::Ref<engine::Camera> MainCamera;  // found when binding when unset
    float ChangeCameraSpeed = 5.0f;           // rate of the soft move between views, 1/s
    float DellayAfterMouseMove = 5.0f;        // seconds the look-around is held (counted while moving)
    engine::LayerMask ObstacleMask;           // layers that block the camera
    float DistanceToObstacle = 0.1f;          // gap kept in front of an obstacle, metres
    bool useSavedCam = false;                 // start with the stored view
    bool allowCameraCustomization = false;    // re-apply the view's offsets every frame (tuning)
    bool autoRotateCamOnReverseGear = false;  // swing the view round in reverse and with a slide

    // --- state
    int ActivePresetIndex = -1;
    // The quick-look routine of the on-screen controls, while it runs (they start and clear it).
    engine::CoroutineHandle Halt;
    // Raised with the new view's isThisFirstPersonCamera whenever the view changes.
    engine::Event<bool> onFirstPersonCamActive;

    // The active view (nullptr before the first one is applied).
    const CameraPreset* ActivePreset() const;
    // The view at `index`, or nullptr outside the list.
    const CameraPreset* PresetAt(int index) const;

    // The point the root follows: the first-person point in a first-person view, else the centre
    // of the car's bounds; the root's own position without a car. Computed once per frame.
    glm::vec3 TargetPoint();

    void SetNextCamera();
    void SetCamera(int cameraIndex);
    // The active view is the first one named "ReverseView".
    bool IsCurrentCamReverse() const;
    // Applies the active view's record without moving the camera, then eases the camera there.
    void SoftMoveCamera();
    void SoftMoveCamera(bool needCheckObstacles);
    // Applies the active view at once (`fast`: also places the camera and resets the pivots).
    void UpdateActiveCamera(bool fastCameraRotation);
    // Whether the look-around is being held after the player let go.
    bool IsLookAroundHeld() const { return TimerAfterMouseMove > 0.0f; }
    // Whether the camera is easing into a new view.
    bool IsSoftMoving() const;

    // Readings for tests and the dashboard.
    float TargetYaw() const { return TargetHorizontalRotation; }
    float TargetPitch() const { return TargetVerticalRotation; }
    const glm::vec3& ShakeOffset() const { return CurrentShakeCameraPos; }
    float CarSpeedChange() const { return CarSpeedDelta; }
    float ObstacleRayDistance() const { return RayDistance; }
    // The driver's input whose change-view command this camera hears (nullptr until bound).
    CarControllerInput* BoundUserControl() const { return boundInput_.Get(); }
    // The vehicle's first-person point (nullptr when it has none or no vehicle is bound).
    engine::Transform* FirstPersonPoint() const;
    // The player's car: the first vehicle tagged "Player" (nullptr when there is none).
    static engine::VehicleController* FindPlayerVehicle(engine::World& world);

    bool Initialize(engine::VehicleController* vehicle) override;
    void Uninitialize() override;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<CameraController>& f);

private:
    static constexpr int kRayHits = 4;

    void EnsurePivots();
    void BindUserControl();
    void ReleaseUserControl();
    void ListenToCar();
    void StopListeningToCar();
    void FindMainCamera();
    int WrapIndex(int index) const;
    // Sets the active view and announces it.
    void SetActivePreset(int index);
    void ChangeTo(int index);
    float VehicleSize() const;
    // The car's pose as it is drawn this frame.
    void CarPose(glm::vec3& position, glm::quat& rotation) const;
    bool CarIsGrounded() const;
    glm::vec3 MeanGroundNormal() const;
    glm::vec3 CarVelocity() const;

    void UpdateRotation(const CameraPreset& preset, float dt);
    void UpdatePivots(const CameraPreset& preset, float unscaledDt);
    void UpdatePosition(const CameraPreset& preset);
    void UpdateFieldOfView(const CameraPreset& preset, float dt);
    bool CheckObstacles(const CameraPreset& preset);
    void AccelerationOffset(const CameraPreset& preset);
    void UpdateShake(const CameraPreset& preset, float dt);
    void OnCarReset();

    engine::Routine ESoftMoveCamera(bool needCheckObstacles);

    engine::Transform* Pivot(const engine::Ref<engine::GameObject>& node) const;

    // Runtime state.
    float TimerAfterMouseMove = 0.0f;
    float TargetHorizontalRotation = 0.0f;
    float LimitedHorizontalRotation = 0.0f;
    float TargetVerticalRotation = 0.0f;
    float CarSpeedDelta = 0.0f;
    float PrevCarSpeed = 0.0f;
    int PlayerIndex = 0;
    float PreInitializedFOV = 60.0f;
    glm::vec3 _localCamPos{0.0f};
    glm::vec3 CurrentShakeCameraPos{0.0f};
    glm::vec3 TargetShakeCameraPos{0.0f};
    float RayDistance = 0.0f;
    bool ManualRotation = false;
    std::array<engine::RaycastHit, kRayHits> hits_{};

    bool ready_ = false;
    bool reportedNoCar_ = false;
    int skipping_ = 0;  // depth of first-person views being skipped (guards a list of nothing else)
    engine::CoroutineHandle softMove_;
    engine::Subscription changeViewLink_;
    engine::Ref<CarControllerInput> boundInput_;  // the input whose change-view command we hear
    // Searches for the player's car and its input run again only after the world changed (or,
    // for the input, when the followed car changed), not on every frame that misses.
    engine::SearchGate carGate_;
    engine::SearchGate inputGate_;
    engine::Ref<engine::VehicleController> inputSearchedFor_;
    engine::Subscription trailerLink_;
    engine::Subscription resetLink_;
    engine::Ref<engine::VehicleController> listenedCar_;
    mutable engine::Ref<engine::Transform> firstPersonPoint_;  // looked for until found
    engine::Ref<engine::PoseInterpolator> pose_;                // the bound vehicle's drawn pose, if it has one
    camera::VehicleBounds bounds_;
    std::uint64_t targetFrame_ = ~0ull;  // frame and physics step TargetPoint was computed at
    std::uint64_t targetFixedStep_ = ~0ull;
    glm::vec3 targetPoint_{0.0f};
    std::mt19937 shakeRandom_{0x5eed1234u};  // fixed seed: the same drive shakes the same way
};
