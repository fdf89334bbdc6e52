/*
 * Reports the review dialog as unavailable and answers requests with failure before the call
 * returns, skipping an empty callback.
 */
#include "engine/sdk/ReviewClient.h"

namespace engine::sdk {

bool ReviewClient::IsAvailable() { return false; }

void ReviewClient::RequestReviewFlow(const std::function<void(bool, ReviewInfo)>& done) {
    if (done) done(false, ReviewInfo{});
}

void ReviewClient::LaunchReviewFlow(const ReviewInfo& info, const std::function<void(bool)>& done) {
    if (done) done(info.valid && IsAvailable());
}

}  // namespace engine::sdk
