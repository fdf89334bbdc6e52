#pragma once
// How a previewed level ends (ResultScreenPreview): not at all, passed, or failed.

namespace Script::LicenseLevel {

enum class EPreviewOutcome { None = 0, Success = 1, Failed = 2 };

}  // namespace Script::LicenseLevel
