#pragma once
// The companion program run in-process on a temporary drive: arguments in, output out.
#include <sstream>
#include <string>
#include <vector>

#include "companion/tool.h"
#include "support/fixture.h"

struct ToolResult {
  int status;
  std::string out;
  std::string err;
};

inline ToolResult runToolOn(const TempDrive& drive, const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  ToolRun run{out, err, drive.root()};
  int status = runTool(args, run);
  return {status, out.str(), err.str()};
}
