#pragma once
// TaskCancellation: named cancellation tokens for work that polls for cancellation (the ads
// start-up sequence, for instance). New(name) hands out a fresh token under the name, cancelling
// the previous token of that name; CancelTheToken(name) cancels it and forgets it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/timing/CancellationSource.h"
#include "shell/timing/CancellationToken.h"

namespace KelmoPlugins {

class TaskCancellation {
public:
    TaskCancellation() = delete;

    static CancellationToken New(const std::string& name);
    // Logs "TaskToken <name> Cancelled successfully."; an unknown name logs why it failed.
    static void CancelTheToken(const std::string& name);
    static void CancelAll();

    static bool IsInProgress(const std::string& name);
    static const std::vector<std::string>& InProgress() { return inProgress_; }

private:
    static inline std::map<std::string, std::shared_ptr<CancellationSource>> sources_;
    static inline std::vector<std::string> inProgress_;
};

}  // namespace KelmoPlugins
