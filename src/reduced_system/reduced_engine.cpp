#include "reduced_system/reduced_engine.h"

#include "core/systems/reduced_rows.h"
#include "frame/number_entry.h"
#include "frame/screen_kit.h"

using namespace console;
using namespace core;
using namespace state;
using namespace frame;
using namespace run;

namespace reduced_system {

using namespace colours;

namespace {

constexpr BoxGeometry kVersionBox{7, 37, 9, 13};
constexpr int kVersionRow = 8, kVersionLabelColumn = 38, kVersionFieldColumn = 48, kVersionDigits = 2;

// The rows that pass go through the keep rule of the core; each kept row is counted,
// classified in test mode and put on the page. `current` is the accepted row that completed
// the kept row's group: where the run stands when the page is shown.
class ReducedSystemAcceptor : public RowAcceptor {
 public:
  ReducedSystemAcceptor(Program& p, PageSink& pages)
      : p_(p), pages_(pages), test_(testNumbersHitTest(p.run)), reduced_(p.save.reducedVersion, keeper_) {}

  bool accept(Program& p, const LottoRow& row) override {
    current_ = &row;
    // A row whose group was stopped on by the viewer is not counted.
    if (!reduced_(row)) {
      p.run.pageFill = 0;
      return false;
    }
    ++p.run.acceptedCount;
    return true;
  }

  int shownCount(const Program& p) const override { return p.run.reducedCount; }

 private:
  bool keep(const LottoRow& kept) { return takeRow(p_, kept, p_.run.reducedCount, test_, pages_, *current_); }

  struct Keeper {
    ReducedSystemAcceptor* self;
    bool operator()(const LottoRow& kept) const { return self->keep(kept); }
  };

  Program& p_;
  PageSink& pages_;
  HitTest test_;
  const LottoRow* current_ = nullptr;
  Keeper keeper_{this};
  ReducedRows<Keeper> reduced_;
};

}  // namespace

RunOutcome runReducedSystemInto(Program& p, PageSink& pages) {
  drawRunBox(p, false);
  // The seed only changes later random choices, such as the backdrop colour.
  p.random.seed(static_cast<float>(p.save.reducedVersion));
  p.run.rowNumber = 0;
  if (p.set.systemNumberCount == 0) {
    beep(p);
    return {};
  }
  drawRunStatus(p);
  p.screen.color(p.ui.accentColour, kGrey);
  resetRunOutputs(p);
  p.run.reducedCount = 0;
  ReducedSystemAcceptor acceptor(p, pages);
  const RunEnd end = enumerateRows(p, acceptor);
  // An unfinished last group yields nothing, so the count always equals the rows shown,
  // written and classified.
  if (p.run.reducedCount == 0) p.run.acceptedCount = 0;
  finishRun(p, p.run.reducedCount, pages);
  return {end, p.run.reducedCount, p.run.acceptedCount};
}

RunOutcome runReducedSystem(Program& p) {
  ScreenPager pager;
  return runReducedSystemInto(p, pager);
}

RunOutcome askVersionAndRun(Program& p) {
  for (;;) {
    showStatusLine(p, kStatusVersions8);
    drawMenuBox(p, kVersionBox);
    printAt(p, kVersionRow, kVersionLabelColumn, p.ui.itemColour, kGrey, " Version");
    p.save.reducedVersion = readNumber(p, {kVersionRow, kVersionFieldColumn, kVersionDigits});
    if (p.save.reducedVersion >= 1 && p.save.reducedVersion <= 8) break;
  }
  return runReducedSystem(p);
}

}  // namespace reduced_system
