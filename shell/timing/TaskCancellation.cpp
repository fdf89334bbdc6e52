/*
 * Keeps a cancellation source per name, with a separate list of names in the order they were first
 * started. New replaces the source under a name, and CancelTheToken removes the name from both
 * before cancelling. The two must change together, since IsInProgress reads just the list.
 */
#include "shell/timing/TaskCancellation.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace KelmoPlugins {

CancellationToken TaskCancellation::New(const std::string& name) {
    if (auto it = sources_().find(name); it != sources_().end()) {
        // The previous holder of the name is called off; its token stays cancelled.
        it->second->Cancel();
        it->second->Dispose();
    }
    auto source = std::make_shared<CancellationSource>();
    sources_()[name] = source;
    // A replaced name is already listed and keeps its place, so it appears once.
    if (std::find(inProgress_().begin(), inProgress_().end(), name) == inProgress_().end())
        inProgress_().push_back(name);
    return source->Token();
}

void TaskCancellation::CancelTheToken(const std::string& name) {
    // Done before the lookup, so the name leaves the list on the failing paths too.
    std::erase(inProgress_(), name);
    auto it = sources_().find(name);
    if (it == sources_().end()) {
        engine::Log::Warning("Cancellation of token failed: no token named '{}' is in progress", name);
        return;
    }
    // Keeps the source alive after its map entry is erased.
    std::shared_ptr<CancellationSource> source = it->second;
    sources_().erase(it);
    if (!source->Cancel()) {
        engine::Log::Warning("Cancellation of token failed: the source of '{}' was already disposed", name);
        return;
    }
    source->Dispose();
    engine::Log::Info("TaskToken {} Cancelled successfully.", name);
}

void TaskCancellation::CancelAll() {
    if (!engine::FindCurrentService<Tokens>()) return;
    // A copy, because CancelTheToken removes names from the list being walked.
    const std::vector<std::string> names = inProgress_();
    for (const std::string& name : names) CancelTheToken(name);
}

bool TaskCancellation::IsInProgress(const std::string& name) {
    const std::vector<std::string>& names = InProgress();
    return std::find(names.begin(), names.end(), name) != names.end();
}

const std::vector<std::string>& TaskCancellation::InProgress() {
    static const std::vector<std::string> none;
    const Tokens* t = engine::FindCurrentService<Tokens>();
    return t ? t->inProgress_ : none;
}

}  // namespace KelmoPlugins
