#pragma once
// `zentaro sim --all [--repeat N]`: every level of every state in one process (see SimAll.cpp).
#include <string>

#include "app/SimOptions.h"

// Steps the world at 1/60 s, running the extensions' frame hooks, for `seconds` or until one of
// them says the run is finished; returns the frames run.
long long StepSimFrames(engine::World& world, double seconds);
// Prints the report on stdout and, when `file` is given, writes it there too; the exit code.
int PrintSimReport(const nlohmann::ordered_json& report, const std::string& file);

// Plays the levels in `world` (content installed, store open); returns the exit code.
int RunSimAll(engine::World& world, SimOptions opt);
