// quintob2-werkzeug: the companion program of quintob2 on the command line.
#include <cerrno>
#include <cstdio>
#include <iostream>

#include "companion/tool.h"
#include "host/drives.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  ToolRun run{std::cout, std::cerr, driveC()};
  int status = runTool(args, run);
  // Output that did not reach its file (a full disk, a closed pipe) is said, never passed over.
  errno = 0;
  std::cout.flush();
  const bool written = std::fflush(stdout) == 0 && std::ferror(stdout) == 0 && std::cout.good();
  if (written) return status;
  const int error = errno != 0 ? errno : EIO;
  std::cerr << kToolName << ": Ausgabe nicht vollständig geschrieben ("
            << reasonText({error, std::generic_category()}) << ")\n";
  return status == kDone ? kDoneInPart : status;
}
