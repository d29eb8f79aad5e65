#pragma once
// The errors a command throws to end its run: the runner writes the one German line after the
// program's name on standard error and answers the exit status of the error's kind. A caller
// that treats one case apart catches its type, never its text.
#include <stdexcept>

namespace companion {

// Wrong use or bad input: one German line naming what is wrong; the run ends with kWrongUse.
class ToolError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A named report that is not in the report directory (a ToolError: nothing to read).
class ReportNotFound : public ToolError {
 public:
  using ToolError::ToolError;
};

// A file of the drive that cannot be read or written, or the drive's lock held too long: one
// German line naming it; the run ends with kDoneInPart.
class ToolFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace companion
