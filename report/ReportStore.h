#pragma once
// ReportStore: the last report of each level, kept in the preference store under the level's own
// key so that the level card can show it again. A record is bounded (points, zones, texts); a
// stored record that cannot be read (damaged, too large, from another version) is ignored with a
// log line: the card then shows no report.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "report/DriveReport.h"

namespace report {

inline constexpr std::size_t kMaxPathPoints = 1200;   ///< samples of the car's path (4 min at 5 Hz before thinning)
inline constexpr std::size_t kMaxRoutePoints = 512;
inline constexpr std::size_t kMaxZones = 128;
inline constexpr std::size_t kMaxMarks = 64;          ///< bays and stretches, each
inline constexpr std::size_t kMaxText = 256;          ///< bytes of a name or rule text
inline constexpr std::size_t kMaxRecordBytes = 96 * 1024;

// The record as JSON text (coordinates to the centimetre); lists and texts longer than the
// limits above are cut.
std::string EncodeReport(const DriveReport& report);
// The record read back, or nothing with `error` saying what is wrong with it.
std::optional<DriveReport> DecodeReport(std::string_view text, std::string& error);

// The preference key of a level's last report.
std::string ReportKey(std::string_view levelKey);
void StoreLastReport(const DriveReport& report);
// The level's last report, or nothing (none stored, or a bad one: logged).
std::optional<DriveReport> LoadLastReport(std::string_view levelKey);
bool HasLastReport(std::string_view levelKey);

}  // namespace report
