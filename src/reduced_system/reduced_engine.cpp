#include "reduced_system/reduced_engine.h"

#include "frame/number_entry.h"
#include "frame/screen_kit.h"

using namespace colours;

namespace {

constexpr BoxGeometry kVersionBox{7, 37, 9, 8, 8, 13};
constexpr int kVersionRow = 8, kVersionLabelColumn = 38, kVersionFieldColumn = 48;
constexpr int kGroupSize = 8;

// The group buffer: up to eight accepted rows in the order of acceptance. Only complete
// groups yield a row, so a slot is read only after the group filled it.
class ReducedSystemAcceptor : public RowAcceptor {
 public:
  explicit ReducedSystemAcceptor(int version) : version_(version) {}

  void accept(Program& p, const CandidateRow& row) override {
    groupRows_[static_cast<std::size_t>(groupFill_)] = row;
    if (groupFill_ == kGroupSize) {
      keepGroupRow(p, groupRows_[static_cast<std::size_t>(version_)]);
      groupFill_ = 0;
      if (p.run.checkLevel == 7) {
        p.run.pageFill = 0;
        return;
      }
    }
    if (groupFill_ < kGroupSize) ++groupFill_;
    ++p.run.acceptedCount;
  }

 private:
  int version_;
  std::array<CandidateRow, kGroupSize + 1> groupRows_{};
  int groupFill_ = 1;
};

}  // namespace

void keepGroupRow(Program& p, const CandidateRow& row) {
  RunState& r = p.run;
  r.inRowMark.fill(0);
  ++r.reducedCount;
  printRunCount(p, run_screen::kCountRow, run_screen::kValueColumn, r.reducedCount);
  for (int k = 1; k <= 6; ++k) {
    const auto x = static_cast<std::size_t>(row[static_cast<std::size_t>(k)]);
    ++r.numberFrequency[x];
    r.inRowMark[x] = 1;
  }
  if (r.testMode == 1) classifyHits(p);
  putPageRow(p, row);
}

void runReducedSystem(Program& p) {
  drawRunBox(p, false);
  // The seed only changes later random choices, such as the backdrop colour.
  p.random.seed(static_cast<float>(p.save.reducedVersion));
  p.run.rowNumber = 0;
  if (p.set.systemNumberCount == 0) {
    beep(p);
    return;
  }
  drawRunStatus(p);
  p.screen.color(p.ui.accentColour, kGrey);
  resetRunOutputs(p);
  p.run.reducedCount = 0;
  ReducedSystemAcceptor acceptor(p.save.reducedVersion);
  enumerateRows(p, acceptor);
  // An unfinished last group yields nothing, so the count always equals the rows shown,
  // written and classified.
  if (p.run.reducedCount == 0) p.run.acceptedCount = 0;
  finishRun(p, p.run.reducedCount);
}

void askVersionAndRun(Program& p) {
  for (;;) {
    showStatusLine(p, 6);
    drawMenuBox(p, kVersionBox);
    printAt(p, kVersionRow, kVersionLabelColumn, p.ui.itemColour, kGrey, " Version");
    p.ui.fieldWidth = 2;
    readNumberField(p, kVersionRow, kVersionFieldColumn);
    p.save.reducedVersion = static_cast<int>(entryValue(p));
    if (p.save.reducedVersion >= 1 && p.save.reducedVersion <= 8) break;
  }
  runReducedSystem(p);
}
