#pragma once
// The exit statuses of the companion program.

namespace companion {

enum ToolStatus : int {
  kDone = 0,        // everything done
  kDoneInPart = 1,  // done, but something was refused (and named)
  kWrongUse = 2,    // wrong use or bad input; nothing written
};

}  // namespace companion
