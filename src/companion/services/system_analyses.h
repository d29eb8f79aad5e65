#pragma once
// The analyses of a chosen system that garantie and verteilung show, and the text of a stored
// report that bericht shows: each one call from what the command was given to the values its
// renderer prints. Bad input is a ToolError; `told` (may be null) hears the share done.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "companion/services/system_source.h"
#include "core/systems/system_analysis.h"

namespace companion {

using ShareTold = std::function<void(double)>;

// "t wenn m": t hits when m of the numbers are drawn; t = 0 for none.
struct HolesAsked {
  int t = 0, m = 0;
};

// "4 wenn 5" (or "4wenn5") with 2 <= t <= m, 3 <= m <= 6; else a ToolError naming --luecken.
HolesAsked holesAsked(const std::string& text);

struct GuaranteeQuestion {
  HolesAsked holes;            // the holes to list, if any
  std::size_t firstHoles = 0;  // how many of them
  bool matrix = true;          // the guarantee matrix as well
};

struct GuaranteeAnalysis {
  std::string description;       // the system's line
  std::vector<int> pool;         // the numbers the rows play
  core::GuaranteeMatrix matrix;  // when asked
  core::Holes holes;             // when asked: the m-sets of the pool without a row of t of them
};

// The holes need m drawn numbers among the system's: more is a ToolError.
GuaranteeAnalysis analyseGuarantees(const SystemChoice& choice, const std::filesystem::path& driveC,
                                    const GuaranteeQuestion& question, const ShareTold& told);

struct DistributionAnalysis {
  std::string description;  // the system's line
  core::Distribution distribution;
};

DistributionAnalysis analyseDistribution(const SystemChoice& choice, const std::filesystem::path& driveC,
                                         const ShareTold& told);

// Report NAME of the report directory as UTF-8 text with LF: the whole file, or its report
// `number` (from 1) only.
std::string storedReportText(const std::filesystem::path& driveC, const std::string& name, std::optional<int> number);

}  // namespace companion
