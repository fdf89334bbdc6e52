#pragma once
// InputScript: a timed list of driver actions for headless drives and tests.
//
// File format: a JSON array of {"t": seconds, "action": NAME, "value": number or bool}, NAME
// being a driver action ("Acceleration", "BrakeReverse", "Steer", "Pitch", "HandBrake",
// "Boost", "NextGear", "PrevGear", "Lights", "LeftTurnSignal", "RightTurnSignal", "Alarm",
// "ResetCar", "RestoreCar", "ChangeView", "ConnectTrailer", "EnterExit") or "SetGear" (the gear
// lever; value = gear). A value holds until the next entry for the same action, as a held key
// does; a button acts when it goes from released to pressed (false/0 to true/non-zero).
// Entries may come in any order; entries at the same time keep their file order.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class InputScript {
public:
    enum class Kind { Axis, Button, Gear };
    struct Entry {
        double t = 0.0;
        std::string action;
        Kind kind = Kind::Axis;
        float value = 0.0f;  // axis value, 1/0 for buttons, the gear for SetGear
    };

    // Parses a script; on failure returns nothing and says why in `error` (entry index and field).
    static std::optional<InputScript> Parse(const nlohmann::json& j, std::string& error);
    static std::optional<InputScript> Load(const std::string& file, std::string& error);
    static bool IsKnownAction(const std::string& name);
    static Kind KindOf(const std::string& name);

    const std::vector<Entry>& entries() const { return entries_; }
    double duration() const { return entries_.empty() ? 0.0 : entries_.back().t; }

private:
    std::vector<Entry> entries_;  // sorted by time
};
