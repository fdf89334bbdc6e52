/*
 * Keeps each mirror's picture, its camera and its frame in step. Changes come from two sides: a
 * tap switches one mirror through OnStateChange, and a gear change of the followed car switches
 * them all through EnableAllMirror. Both end in ApplyFrames, which works out from the pictures'
 * own switches which frames stay on screen.
 */
#include "controls/MirrorInputHandler.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

void MirrorInputHandler::Start() {
    for (const auto& ref : mirrorInputGetter) {
        MirrorInputGetter* view = ref.Get();
        if (!view) continue;
        // emplace keeps the first view filed under an id. A later one with the same id gets no tap
        // handler, but it is still in mirrorInputGetter, so gear changes go on switching it.
        if (!MirrorInputGetterDictionary.emplace(view->id, view).second) {
            engine::Log::Error("MirrorInputHandler on '{}': mirror views '{}' and '{}' both have id {}; give each its own",
                               name(), MirrorInputGetterDictionary[view->id]->name(), view->name(), view->id);
            continue;
        }
        subscriptions_ += view->OnClickEvent.Subscribe([this](int id) { OnStateChange(id); });
    }
    cameras_.Get(gameObject().world());
    ApplyFrames();
}

void MirrorInputHandler::Update() {
    const CarControllerInput* input = player.Get();
    CarController* car = input ? input->Car() : nullptr;
    // Comparing on every frame catches the player moving to another car, or having none.
    if (car != car_.Get()) FollowCar(car);
}

void MirrorInputHandler::FollowCar(CarController* car) {
    // The old link goes first, or the previous car's gear changes would still switch the mirrors.
    // With no car, no new link is made.
    gearLink_.Reset();
    car_ = car;
    if (car) gearLink_ = car->OnChangeGearAction.Subscribe([this](int gear) { EnableAllMirror(gear < 0); });
}

void MirrorInputHandler::SetShowOffMirrors(bool show) {
    showOffMirrors_ = show;
    ApplyFrames();
}

void MirrorInputHandler::ApplyFrames() {
    for (const auto& ref : mirrorInputGetter)
        if (MirrorInputGetter* view = ref.Get()) {
            const engine::GameObject* picture = view->objectToChangeState.Get();
            // activeSelf is the picture's own switch, so hiding the frame around it does not lose
            // whether the mirror is on.
            const bool shown = showOffMirrors_ || (picture && picture->activeSelf());
            if (view->gameObject().activeSelf() != shown) view->gameObject().SetActive(shown);
        }
}

void MirrorInputHandler::OnDestroy() {
    // The handlers capture this object, so they must be gone before it is.
    FollowCar(nullptr);
    subscriptions_.Clear();
}

MirrorInputGetter* MirrorInputHandler::ViewOf(int id) const {
    // find leaves the map as it is for an unknown id, where operator[] would add an empty entry.
    auto it = MirrorInputGetterDictionary.find(id);
    return it == MirrorInputGetterDictionary.end() ? nullptr : it->second.Get();
}

CameraToggleControl* MirrorInputHandler::FindCameras() {
    const auto& all = cameras_.Get(gameObject().world());
    for (CameraToggleControl* c : all)
        if (c->transform().root().gameObject().CompareTag("Player")) return c;
    return all.empty() ? nullptr : all.front();
}

void MirrorInputHandler::OnStateChange(int id) {
    MirrorInputGetter* view = ViewOf(id);
    engine::GameObject* object = view ? view->objectToChangeState.Get() : nullptr;
    if (!object) {
        engine::Log::Error("MirrorInputHandler on '{}': no mirror view with id {} (or it has no view object)", name(),
                           id);
        return;
    }
    const bool on = !object->activeSelf();
    object->SetActive(on);
    const CameraToggleControl* cameras = FindCameras();
    const CameraProfile* profile = cameras ? cameras->GetCameraUsingID(id) : nullptr;
    // A missing camera is only logged: the picture keeps its new state, and the id still becomes
    // selectedID.
    if (profile && profile->camera)
        profile->camera->SetActive(on);
    else
        engine::Log::Error("MirrorInputHandler: mirror view {} has no camera (no CameraToggleControl profile with index {})",
                           id, id);
    engine::Log::Info("Clicked:{}", id);
    selectedID = id;
    ApplyFrames();
}

void MirrorInputHandler::EnableAllMirror(bool val) {
    for (const auto& ref : mirrorInputGetter)
        if (MirrorInputGetter* view = ref.Get())
            if (engine::GameObject* object = view->objectToChangeState.Get()) object->SetActive(val);
    // This reaches the cameras of every CameraToggleControl in the world, unlike a tap, which uses
    // only the one FindCameras picks.
    for (CameraToggleControl* cameras : cameras_.Get(gameObject().world()))
        for (const CameraProfile& p : cameras->cameraProfiles)
            if (engine::GameObject* camera = p.camera.Get()) camera->SetActive(val);
    ApplyFrames();
}

void MirrorInputHandler::Describe(engine::Fields<MirrorInputHandler>& f) {
    f("mirrorInputGetter", &MirrorInputHandler::mirrorInputGetter);
    f("selectedID", &MirrorInputHandler::selectedID);
    f("player", &MirrorInputHandler::player);
}

ZEN_COMPONENT(MirrorInputHandler);
