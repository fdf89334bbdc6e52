/*
 * Owns the input devices and users, routes SDL events to the devices and drives the actions once
 * per poll. HandleSdlEvent writes to a device's live state; PollInput then latches the devices
 * and, for the current system, updates the enabled action maps. An event must therefore be handled
 * before the poll that is to show it. Users hold device ids instead of pointers, and removing a
 * device also takes its id out of their lists.
 */
#include "engine/input/InputSystem.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"

namespace engine::input {
namespace {
InputSystem* g_current = nullptr;
// Goes up with each PollInput of whichever system runs it, so it belongs to the process and not to
// one instance.
std::uint64_t g_serial = 0;

// Called for every controller event (many a frame while a stick moves): walks the devices in
// place rather than collecting the pads into a new list.
Gamepad* PadByInstance(const InputSystem& s, SDL_JoystickID id) {
    for (const auto& d : s.devices())
        if (auto* g = dynamic_cast<Gamepad*>(d.get()); g && g->sdlInstanceId() == id) return g;
    return nullptr;
}

// Returns false for a button without a counterpart, leaving `out` unset; the caller must then drop
// the event.
bool FromSdlMouseButton(Uint8 b, MouseButton& out) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            out = MouseButton::Left;
            return true;
        case SDL_BUTTON_RIGHT:
            out = MouseButton::Right;
            return true;
        case SDL_BUTTON_MIDDLE:
            out = MouseButton::Middle;
            return true;
        case SDL_BUTTON_X1:
            out = MouseButton::Back;
            return true;
        case SDL_BUTTON_X2:
            out = MouseButton::Forward;
            return true;
        default:
            return false;
    }
}

}  // namespace

InputSystem::InputSystem(World& world) : InputSystem(world, Options{}) {}

// Keeps the system that was current in previous_ before taking its place, so the destructor can
// put it back. The screen size is held to at least 1 by 1. The system joins the world last, once
// its devices are in place.
InputSystem::InputSystem(World& world, const Options& options)
    : world_(world),
      options_(options),
      screenSize_(glm::max(options.screenSize, glm::ivec2(1))),
      previous_(g_current) {
    g_current = this;
    if (options.keyboardAndMouse) {
        AddDevice<Keyboard>();
        AddDevice<Mouse>();
    }
    if (options.touchscreen) AddDevice<Touchscreen>();
    if (options.platformDevices) OpenPlatformDevices();
    world_.AddSystem(this);
}

// Order matters: the system leaves the world first, then the users go, then the devices.
// Controllers and sensors must be closed while their SDL subsystem is still running.
InputSystem::~InputSystem() {
    world_.RemoveSystem(this);
    // Actions restricted to our users' devices are freed of them.
    while (!users_.empty()) RemoveUser(users_.back().id);
    devices_.clear();  // closes SDL controllers and sensors
    // SDL counts subsystem starts, so quit only to balance a start that succeeded.
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
    if (g_current == this) g_current = previous_;
}

InputSystem* InputSystem::Current() {
    return g_current;
}
std::uint64_t InputSystem::updateSerial() {
    return g_serial;
}

void InputSystem::OpenPlatformDevices() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) != 0) {
        Log::Warning("input: game controllers and sensors are unavailable ({})", SDL_GetError());
        return;
    }
    // Set only after SDL started. While it is false, the destructor skips the quit and controller
    // "added" events are ignored.
    sdlStarted_ = true;
    // An unreadable mappings file is logged and the pads are opened all the same.
    if (!options_.controllerMappingsFile.empty() &&
        SDL_GameControllerAddMappingsFromFile(options_.controllerMappingsFile.c_str()) < 0)
        Log::Warning("input: controller mappings '{}' could not be read ({})",
                     options_.controllerMappingsFile, SDL_GetError());
    // Pads present now; SDL also announces them as "added" events, which are then ignored.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) OpenController(i);
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        // The type is asked by index before opening, so sensors other than accelerometers are
        // never opened here.
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        if (SDL_Sensor* sensor = SDL_SensorOpen(i)) {
            const char* name = SDL_SensorGetName(sensor);
            AddDevice<Accelerometer>(name ? name : "Accelerometer")->AttachSdl(sensor);
        }
    }
    // Skipped if the options already made a touch screen, since finger events go to the first one
    // only.
    if (SDL_GetNumTouchDevices() > 0 && !FirstDevice<Touchscreen>()) AddDevice<Touchscreen>();
}

// Takes a joystick index, which can shift as devices come and go. The instance id stays the same
// for as long as the pad is connected and is what later events carry, so pads are looked up by it.
void InputSystem::OpenController(int joystickIndex) {
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(joystickIndex);
    if (instance >= 0 && PadByInstance(*this, instance)) return;  // already open
    SDL_GameController* c = SDL_GameControllerOpen(joystickIndex);
    if (!c) {
        Log::Warning("input: game controller {} could not be opened ({})", joystickIndex, SDL_GetError());
        return;
    }
    const char* name = SDL_GameControllerName(c);
    Gamepad* pad = AddDevice<Gamepad>(name ? name : "Gamepad");
    pad->AttachSdl(c, SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)));
    Log::Info("input: gamepad connected: {}", pad->name());
}

// The reference is taken before the move and stays good, because moving the pointer leaves the
// device where it is. Listeners are told once the device is in the list.
void InputSystem::Add(std::unique_ptr<InputDevice> device) {
    InputDevice& d = *device;
    devices_.push_back(std::move(device));
    deviceChanged.Raise(d, InputDeviceChange::Added);
}

// Listeners hear of the removal while the device is still alive and listed. Its id then leaves the
// users, and only at the end is it destroyed. Null and devices this system does not own are
// ignored.
void InputSystem::RemoveDevice(InputDevice* device) {
    if (!device) return;
    auto it =
        std::find_if(devices_.begin(), devices_.end(), [device](const auto& d) { return d.get() == device; });
    if (it == devices_.end()) return;
    deviceChanged.Raise(*device, InputDeviceChange::Removed);
    for (UserRecord& u : users_) {
        // erase returns how many ids it took out, so users who did not have the device keep their
        // actions untouched.
        if (std::erase(u.devices, device->deviceId()) > 0) SyncUserActions(u);
    }
    // Found again: a listener may have changed the list.
    it =
        std::find_if(devices_.begin(), devices_.end(), [device](const auto& d) { return d.get() == device; });
    if (it != devices_.end()) devices_.erase(it);
}

// An id whose device has been removed gives nullptr, so a stored id can be tested at any time.
InputDevice* InputSystem::FindDevice(int deviceId) const {
    for (auto& d : devices_)
        if (d->deviceId() == deviceId) return d.get();
    return nullptr;
}

void InputSystem::SetScreenSize(int width, int height) {
    screenSize_ = glm::max(glm::ivec2(width, height), glm::ivec2(1));
}

// SDL counts y down from the top, the game up from the bottom. At a height of 720, y = 0 becomes
// 719 and y = 719 becomes 0.
glm::vec2 InputSystem::ToScreen(float x, float y) const {
    return {x, static_cast<float>(screenSize_.y) - 1.f - y};
}

// Keyboard, mouse and finger events go to the first device of their kind. Key, motion, button and
// finger events add that device if there is none.
void InputSystem::HandleSdlEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat sends more key-down events for a key that is already held; they are no
            // new press.
            if (e.key.repeat) break;
            Keyboard* k = FirstDevice<Keyboard>();
            if (!k) k = AddDevice<Keyboard>();
            k->SetKey(e.key.keysym.scancode, e.type == SDL_KEYDOWN);
            break;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // touches arrive as touches
            Mouse* m = FirstDevice<Mouse>();
            if (!m) m = AddDevice<Mouse>();
            // yrel grows downwards in SDL, so it is negated to match the flipped position.
            m->Move({static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel)});
            m->SetPosition(ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            MouseButton b;
            if (!FromSdlMouseButton(e.button.button, b)) break;
            Mouse* m = FirstDevice<Mouse>();
            if (!m) m = AddDevice<Mouse>();
            // The position goes in first, so the button changes at the spot the event reports.
            m->SetPosition(ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            m->SetButton(b, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // A flipped wheel reports reversed signs; -1 turns them back.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            // Unlike motion and buttons, the wheel adds no mouse: without one the event is
            // dropped.
            if (Mouse* m = FirstDevice<Mouse>())
                m->Scroll(glm::vec2(e.wheel.preciseX, e.wheel.preciseY) * flip);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // In this event `which` is a joystick index; in the other controller events it is an
            // instance id.
            if (sdlStarted_) OpenController(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (Gamepad* g = PadByInstance(*this, e.cdevice.which)) {
                // Logged before the removal, because RemoveDevice destroys the pad whose name is
                // printed.
                Log::Info("input: gamepad disconnected: {}", g->name());
                RemoveDevice(g);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (Gamepad* g = PadByInstance(*this, e.caxis.which))
                g->ApplySdlAxis(e.caxis.axis, e.caxis.value);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (Gamepad* g = PadByInstance(*this, e.cbutton.which))
                g->ApplySdlButton(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            Touchscreen* t = FirstDevice<Touchscreen>();
            if (!t) t = AddDevice<Touchscreen>();
            // Finger coordinates are 0..1 across the window, top-left origin.
            const glm::vec2 p(e.tfinger.x * static_cast<float>(screenSize_.x),
                              (1.f - e.tfinger.y) * static_cast<float>(screenSize_.y));
            if (e.type == SDL_FINGERDOWN)
                t->FingerDown(static_cast<long long>(e.tfinger.fingerId), p);
            else if (e.type == SDL_FINGERMOTION)
                t->FingerMotion(static_cast<long long>(e.tfinger.fingerId), p);
            else
                t->FingerUp(static_cast<long long>(e.tfinger.fingerId));
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SetScreenSize(e.window.data1, e.window.data2);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                for (auto& d : devices_) d->ReleaseAll();  // no key stays held while we cannot see it
            break;
        default:
            break;
    }
}

// Devices are latched before the actions update, so the actions read this frame's values. The
// devices and the actions share one time stamp.
void InputSystem::PollInput() {
    ++g_serial;
    const double t = now();
    for (auto& d : devices_) d->Latch(t);
    // Actions belong to no world: the current system alone drives them, once per frame.
    if (g_current == this) InputActionMap::UpdateEnabledMaps(*this, t, g_serial);
}

// Sorts devices into lists indexed by the kind's enum value, in the order they were added. No
// restriction means every device, while an empty restriction lets none through.
void InputSystem::CollectDevices(const std::optional<std::vector<int>>& restrictTo, DeviceLists& out) const {
    for (auto& list : out.byKind) list.clear();
    for (auto& d : devices_) {
        if (restrictTo &&
            std::find(restrictTo->begin(), restrictTo->end(), d->deviceId()) == restrictTo->end())
            continue;
        out.byKind[static_cast<int>(d->kind())].push_back(d.get());
    }
}

// Id 0 stands for no user and never matches.
InputSystem::UserRecord* InputSystem::FindUser(int id) {
    for (UserRecord& u : users_)
        if (u.id == id && id != 0) return &u;
    return nullptr;
}

// Ids count up and are not handed out again, so the id of a removed user does not find a later
// one.
InputSystem::UserRecord& InputSystem::AddUser() {
    users_.push_back(UserRecord{nextUserId_++, {}, {}, {}});
    return users_.back();
}

// Lifts both the device restriction and the binding mask if the actions still exist. This has to
// happen before the erase, because `u` points into the list.
void InputSystem::RemoveUser(int id) {
    UserRecord* u = FindUser(id);
    if (!u) return;
    if (auto actions = u->actions.lock()) {
        actions->SetDevices(std::nullopt);
        actions->SetBindingMask(std::nullopt);
    }
    std::erase_if(users_, [id](const UserRecord& r) { return r.id == id; });
}

// Rebuilds the whole device list from the user's ids and skips those that no longer exist. A user
// left without devices passes an empty list, which is not the nullopt that RemoveUser passes to
// lift the restriction.
void InputSystem::SyncUserActions(UserRecord& user) {
    auto actions = user.actions.lock();
    if (!actions) return;
    std::vector<InputDevice*> paired;
    for (int id : user.devices)
        if (InputDevice* d = FindDevice(id)) paired.push_back(d);
    actions->SetDevices(paired);
}

}  // namespace engine::input
