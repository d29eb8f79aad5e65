#include "companion/run_context.h"

#include <ctime>

#include "companion/tool_errors.h"
#include "host/drives.h"

namespace companion {

std::chrono::minutes localTimeOfDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (::localtime_r(&now, &local) == nullptr) return std::chrono::minutes{0};
  return std::chrono::hours{local.tm_hour} + std::chrono::minutes{local.tm_min};
}

std::filesystem::path installedProgramDirectory(const ToolRun& run) {
  std::filesystem::path program = host::programDirectory(run.driveC);
  std::error_code ec;
  if (!std::filesystem::is_directory(program, ec))
    throw ToolError("Programmverzeichnis nicht gefunden: " + program.string());
  return program;
}

}  // namespace companion
