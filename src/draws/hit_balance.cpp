#include "draws/hit_balance.h"

#include <string>

#include "core/base/lotto_row.h"
#include "frame/screen_kit.h"
#include "state/print_form.h"
#include "state/tables.h"

using namespace core;
using namespace state;

namespace draws {

using namespace console;

using namespace frame;

using namespace colours;

namespace {

constexpr BoxGeometry kHitBox{2, 3, 21, 23};
constexpr int kHitFirstRow = 4, kHitLastRow = 20, kHitFirstBlock = 4, kHitBlockStep = 8;
constexpr int kTitleRow = 3, kTitleColumn = 4;

}  // namespace

void showHitBalance(Program& p) {
  drawMenuBox(p, kHitBox);
  int row = kHitFirstRow, block = kHitFirstBlock;
  for (int x = 1; x <= kHighestNumber; ++x) {
    printAt(p, row, x < 10 ? block + 1 : block, p.ui.itemColour, kGrey, numberText(x));
    printAt(p, row, block + 3, "-");
    printAt(p, row, block + 4, p.ui.accentColour, kGrey, std::to_string(at(p.year.numberHits, x)));
    if (++row > kHitLastRow) {
      row = kHitFirstRow;
      block += kHitBlockStep;
    }
  }
  printAt(p, kTitleRow, kTitleColumn, kGrey, p.ui.accentColour, "   TREFFER    BILANZ   ");
}

}  // namespace draws
