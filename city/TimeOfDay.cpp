/*
 * Turns the preset name held by a component into a loaded, checked TimeOfDayPreset and writes it
 * into the scene. Find does the work for both users: Apply, which runs on each enable, and the
 * validation check registered at the end. It returns either a preset or null with a message, and
 * on null Apply logs the message and changes nothing.
 */
#include "city/TimeOfDay.h"

#include <filesystem>

#include "city/TimeOfDayPreset.h"
#include "engine/core/Assets.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/RenderSettings.h"

namespace city {

std::string TimeOfDay::PresetId(const std::string& name) {
    // The name becomes part of a file path, so anything but the listed characters is refused; a
    // '/' or '.' could otherwise lead out of the preset folder.
    if (name.empty() || name.size() > 64) return {};
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_')) return {};
    return "timeofday/" + name;
}

const TimeOfDayPreset* TimeOfDay::Find(const std::string& name, std::string& problem) {
    const std::string id = PresetId(name);
    if (id.empty()) {
        problem = "timeOfDay '" + name + "' is not a preset name (a lower-case word such as day, dusk or night)";
        return nullptr;
    }
    std::error_code ec;
    // The file is looked for first so that a missing preset gets its own message, apart from one
    // that exists but does not load. With the error code passed in, a failed lookup counts as
    // missing and does not throw.
    if (!std::filesystem::is_regular_file(
            std::filesystem::path(engine::AssetDatabase::ContentRoot()) / "assets" / (id + ".json"), ec)) {
        problem = "timeOfDay '" + name + "' has no preset: add assets/" + id + ".json (day, dusk and night exist)";
        return nullptr;
    }
    engine::LoadContext ctx("assets/" + id + ".json");
    auto preset = engine::AssetDatabase::Load<TimeOfDayPreset>(id, &ctx);
    if (!preset) {
        problem = "timeOfDay '" + name + "': assets/" + id + ".json is not a usable TimeOfDayPreset";
        for (const std::string& e : ctx.errors()) problem += "; " + e;
        return nullptr;
    }
    // Only the first problem goes into the message; the validation check below lists them all.
    if (const auto p = preset->Problems(); !p.empty()) {
        problem = "timeOfDay '" + name + "': " + p.front();
        return nullptr;
    }
    // The caller gets a plain pointer with no share in the ownership. Apply uses it at once and
    // the validation check only tests it for null.
    return preset.get();
}

void TimeOfDay::OnEnable() {
    Apply();
}

void TimeOfDay::Apply() {
    std::string problem;
    const TimeOfDayPreset* preset = Find(timeOfDay, problem);
    if (!preset) {
        engine::Log::Error("TimeOfDay on '{}': {}; the scene keeps its own look", name(), problem);
        return;
    }
    engine::RenderSettings* settings = engine::RenderSettings::active();
    // The active settings may belong to another world; those are dropped so that this component
    // changes only its own. The sun is treated the same way below.
    if (settings && &settings->gameObject().world() != &gameObject().world()) settings = nullptr;
    engine::DirectionalLight* sun = engine::DirectionalLight::active();
    if (sun && &sun->gameObject().world() != &gameObject().world()) sun = nullptr;
    if (!settings)
        engine::Log::Warning("TimeOfDay on '{}': the scene has no RenderSettings; add one to an object of the scene "
                             "so the sky, fog and lamps follow the time of day",
                             name());
    // Either pointer may be null here; the part that was found is still written.
    preset->ApplyTo(settings, sun);
}

void TimeOfDay::Describe(engine::Fields<TimeOfDay>& f) {
    f("timeOfDay", &TimeOfDay::timeOfDay);
}

ZEN_COMPONENT(TimeOfDay);

namespace {
// `zentaro validate`: every preset's values, and every TimeOfDay of the scenes built into the
// scratch world names a usable preset.
const bool kRegistered = [] {
    // Registered while the program's static objects are initialised, so no other code has to call
    // it.
    engine::Content::AddValidationCheck([](const std::string& /*root*/, std::vector<std::string>& problems) {
        for (const std::string& id : engine::AssetDatabase::AllIds()) {
            // rfind with position 0 matches only at the start of the id, so this keeps the ids
            // that begin with the folder name.
            if (id.rfind("timeofday/", 0) != 0) continue;
            engine::LoadContext quiet("assets/" + id + ".json");  // load errors are reported elsewhere
            auto preset = engine::AssetDatabase::Load<TimeOfDayPreset>(id, &quiet);
            if (!preset) {
                problems.push_back("assets/" + id + ".json: a time-of-day preset must have \"type\": \"TimeOfDayPreset\"");
                continue;
            }
            for (const std::string& p : preset->Problems()) problems.push_back("assets/" + id + ".json: " + p);
        }
        // Without a current world the presets have been checked but there are no components to
        // look at.
        const engine::World* w = engine::World::Current();
        if (!w) return;
        for (const TimeOfDay* t : w->FindObjectsOfType<TimeOfDay>(true)) {
            std::string problem;
            if (TimeOfDay::Find(t->timeOfDay, problem)) continue;
            const engine::Scene* s = t->gameObject().scene();
            problems.push_back("object '" + t->name() + "'" + (s ? " (scene '" + s->name + "')" : std::string()) +
                               ": " + problem);
        }
    });
    return true;
}();
}  // namespace

}  // namespace city
