#include "frame/report_name.h"

#include "frame/screen_kit.h"
#include "host/drives.h"
#include "state/directories.h"
#include "state/program_error.h"

using namespace console;
using namespace core;
using namespace state;

namespace frame {

ReportFile openNamedReport(Program& p, int activeSave, std::string (*askName)(Program&)) {
  for (;;) {
    try {
      p.save.activeSave = activeSave;
      p.save.saveName = askName(p);
      changeDirectory(p, kReportDirectory);
      return ReportFile(p.currentDirectory, p.save.saveName, host::programDirectory(p.driveC));
    } catch (const ProgramError& e) {
      if (e.number != errors::kBadFileName && e.number != errors::kDiskNotReady) throw;
      beep(p);
    }
  }
}

}  // namespace frame
