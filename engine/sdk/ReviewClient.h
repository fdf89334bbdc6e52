#pragma once
// ReviewClient: the platform's in-app review dialog (a store's "rate this app" sheet). A desktop
// has no such dialog: IsAvailable() is false there and requests fail at once, so the game shows
// its own rating view instead.
#include <functional>

namespace engine::sdk {

class ReviewClient {
public:
    // A review ticket from the store, needed to launch the dialog.
    struct ReviewInfo {
        bool valid = false;
    };

    static bool IsAvailable();
    // Asks the store for a ticket; `done(ok, info)` runs on the main thread.
    static void RequestReviewFlow(const std::function<void(bool ok, ReviewInfo info)>& done);
    // Shows the store's dialog for the ticket; `done(ok)`.
    static void LaunchReviewFlow(const ReviewInfo& info, const std::function<void(bool ok)>& done);
};

}  // namespace engine::sdk
