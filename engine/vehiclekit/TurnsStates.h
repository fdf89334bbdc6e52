#pragma once
// TurnsStates: what the turn signals of a vehicle show.
namespace engine {

enum class TurnsStates : int { Off = 0, Left = 1, Right = 2, Alarm = 3 };

}  // namespace engine
