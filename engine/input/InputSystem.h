#pragma once
// InputSystem: the devices, the users, and the per-frame update of every enabled action.
//
// The window layer passes every SDL event to HandleSdlEvent; they change the devices' live
// state at once. At the start of each frame (PollInput, the first step of the frame) every
// device latches its live state into the frame state and then every enabled action updates and
// raises its callbacks, so the game's Update and FixedUpdate of that frame see settled values.
//
// Headless (tests, the simulator) nothing of SDL is touched unless `platformDevices` is set:
// devices are added with AddDevice<Keyboard>() etc. and driven directly.
//
// The most recently created system is the current one: Keyboard::current() and InputUser look
// there, and it alone updates the actions (one game, one input system). The system adds itself
// to the world and must be destroyed before it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputDevice.h"

union SDL_Event;

namespace engine::input {

class InputActionAsset;

enum class InputDeviceChange { Added, Removed };

class InputSystem final : public EngineSystem {
public:
    struct Options {
        bool keyboardAndMouse = true;  // a desktop has them from the start
        bool touchscreen = false;      // add a touch screen at once (else one appears with the first touch)
        // Open SDL's game controllers and sensors (needs SDL; the window layer's runs set it).
        bool platformDevices = false;
        std::string controllerMappingsFile;  // extra SDL game-controller mappings (optional)
        glm::ivec2 screenSize{1280, 720};    // window size in pixels, for touch and mouse positions
    };

    explicit InputSystem(World& world);
    InputSystem(World& world, const Options& options);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    static InputSystem* Current();
    // Increases with every poll of any input system ("this frame" for WasPressedThisFrame).
    static std::uint64_t updateSerial();

    // ---- devices ------------------------------------------------------------------------
    template <typename T>
    T* AddDevice(std::string name = {}) {
        auto d = std::make_unique<T>(std::move(name));
        T* raw = d.get();
        Add(std::move(d));
        return raw;
    }
    // Removes a device: unpaired from every user, SDL handle closed. Null is ignored.
    void RemoveDevice(InputDevice* device);
    const std::vector<std::unique_ptr<InputDevice>>& devices() const { return devices_; }
    InputDevice* FindDevice(int deviceId) const;
    template <typename T>
    T* FirstDevice() const {
        for (auto& d : devices_)
            if (auto* t = dynamic_cast<T*>(d.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> DevicesOf() const {
        std::vector<T*> out;
        for (auto& d : devices_)
            if (auto* t = dynamic_cast<T*>(d.get())) out.push_back(t);
        return out;
    }
    Event<InputDevice&, InputDeviceChange> deviceChanged;

    // ---- window layer -------------------------------------------------------------------
    void HandleSdlEvent(const SDL_Event& event);
    void SetScreenSize(int width, int height);
    glm::ivec2 screenSize() const { return screenSize_; }

    // ---- frame --------------------------------------------------------------------------
    void PollInput() override;
    // Unscaled seconds of the world (the time stamp of callbacks).
    double now() const { return world_.unscaledTime(); }
    // The devices an action asset may read (all, or the ones it is restricted to), by kind.
    void CollectDevices(const std::optional<std::vector<int>>& restrictTo, DeviceLists& out) const;

    // ---- users (see InputUser) ----------------------------------------------------------
    struct UserRecord {
        int id = 0;
        std::vector<int> devices;
        std::weak_ptr<InputActionAsset> actions;
        std::string scheme;
    };
    const std::vector<UserRecord>& users() const { return users_; }
    UserRecord* FindUser(int id);
    UserRecord& AddUser();
    void RemoveUser(int id);
    void SyncUserActions(UserRecord& user);

private:
    void Add(std::unique_ptr<InputDevice> device);
    void OpenPlatformDevices();
    void OpenController(int joystickIndex);
    glm::vec2 ToScreen(float x, float y) const;  // SDL window coordinates (top-left origin)

    World& world_;
    Options options_;
    glm::ivec2 screenSize_;
    std::vector<std::unique_ptr<InputDevice>> devices_;
    std::vector<UserRecord> users_;
    int nextUserId_ = 1;
    bool sdlStarted_ = false;
    InputSystem* previous_ = nullptr;
};

}  // namespace engine::input
