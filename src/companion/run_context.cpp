#include "companion/run_context.h"

#include "companion/tool_errors.h"
#include "host/drives.h"

namespace companion {

std::filesystem::path installedProgramDirectory(const ToolRun& run) {
  std::filesystem::path program = host::programDirectory(run.driveC);
  std::error_code ec;
  if (!std::filesystem::is_directory(program, ec))
    throw ToolError("Programmverzeichnis nicht gefunden: " + program.string());
  return program;
}

}  // namespace companion
