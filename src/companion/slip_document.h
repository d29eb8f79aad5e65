#pragma once
// The Scheine of a system as the renderers (text, PDF, PNG) show them, and the lines of text
// every renderer shows alike: the heading, the draws, the stake, the numbers of each field.
#include <optional>
#include <string>
#include <vector>

#include "companion/system_choice.h"
#include "companion/tool.h"
#include "core/base/lotto_row.h"
#include "core/systems/slip_layout.h"

namespace companion {

struct SlipDocument {
  std::string system;     // one line naming the system
  std::string guarantee;  // "Garantie über die 12 Zahlen der Reihen: 3 wenn 4, 4 wenn 5"
  core::SlipTerms terms;
  // One of the two: Normalscheine, or the one Systemschein of a full system.
  core::SlipPlan normal;
  std::optional<core::SystemSlip> systemSlip;

  std::size_t pages() const { return systemSlip ? 1 : normal.slips.size(); }
};

// What the player asks for besides the system.
struct SlipRequest {
  core::SlipTerms terms;
  bool dropDuplicates = false;  // --ohne-doppelte
  bool systemSlip = false;      // --systemschein
};

// The Scheine of the chosen system, and the notes for the player beside them (the duplicate
// rows, a Systemschein that would hold the system). A system that fits no Schein asked for is
// a ToolError.
struct SlipResult {
  SlipDocument doc;
  std::vector<std::string> notes;
};
SlipResult slipsOf(const SystemChoice& choice, const SlipRequest& request, ToolRun& run);

// "Garantie über die 12 Zahlen der Reihen: 3 wenn 4, 4 wenn 5"
std::string guaranteeLine(const core::GuaranteeMatrix& g);

// "LOTTO 6aus49 Normalschein", "LOTTO 6aus49 Systemschein"
std::string slipTitle(const SlipDocument& doc);
// "Schein 2 von 4"
std::string slipNumberText(const SlipDocument& doc, std::size_t page);
// "Mittwoch und Samstag, 2 Wochen: 4 Ziehungen"
std::string drawsText(const core::SlipTerms& terms);
// The stake of one page: "Einsatz: 12 Reihen × 1,20 € × 4 Ziehungen = 57,60 €" and the fee.
std::string pageStakeText(const SlipDocument& doc, std::size_t page);
// The lines after the last Schein: the total over every Schein and the price per row.
std::vector<std::string> totalLines(const SlipDocument& doc);
// The duplicate rows, one line each ("Reihe 17 (Schein 2, Feld 5) = Reihe 2: 3 7 12 19 25 31"),
// or one line saying there is none.
std::vector<std::string> duplicateLines(const SlipDocument& doc);
// " 3  7 12 19 25 31"
std::string rowText(const core::LottoRow& row);
// "Feld  1:  3  7 12 19 25 31  Reihe 1"
std::string fieldListText(const core::SlipField& field);
// "System 010"
std::string systemName(int system);

// The 7 x 7 grid of a Tippfeld: number 1-49 in row (n - 1) / 7 and column (n - 1) % 7.
constexpr int kGridSide = 7;

}  // namespace companion
