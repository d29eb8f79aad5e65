#pragma once
// statistik --tabelle beliebtheit: which numbers other players favour, estimated from the quotas
// of the stored draws since 2002, and what that means for a row's quota.
#include <string>
#include <vector>

#include "companion/run_context.h"
#include "core/history/stored_history.h"

namespace companion {

// The draws' quotas of classes 3 to 5 of each era, in euros since 2002; `row` ("1,2,3,4,5,6",
// may be empty) is a row whose expected quota is shown beside an average row's. The text starts
// with `heading`; wrong use is refused before anything is written.
void showPopularity(ToolRun& run, const std::vector<core::StoredDraw>& draws, const std::string& row, bool csv,
                    const std::string& heading);

}  // namespace companion
