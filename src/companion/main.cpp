// quintob2-werkzeug: the companion program of quintob2 on the command line.
#include <iostream>

#include "companion/tool.h"
#include "host/drives.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  ToolRun run{std::cout, std::cerr, driveC()};
  int status = runTool(args, run);
  std::cout.flush();
  return std::cout.good() ? status : kWrongUse;
}
