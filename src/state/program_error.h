#pragma once
// The one error type of the program; the number is the program's error number.
#include <stdexcept>
#include <string>

namespace state {

namespace errors {
constexpr int kDivisionByZero = 11;
constexpr int kFileNotFound = 53;
constexpr int kDiskFull = 61;
constexpr int kBadFileName = 64;
// The file is held by another program (the drive's lock could not be had in time).
constexpr int kFileInUse = 55;
constexpr int kDeviceIo = 57;
constexpr int kDiskNotReady = 71;
constexpr int kPathNotFound = 76;
}  // namespace errors

struct ProgramError : std::runtime_error {
  explicit ProgramError(int n, const std::string& what = "", int hostErrno = 0, bool whileReading = false)
      : std::runtime_error("program error " + std::to_string(n) + (what.empty() ? "" : ": " + what)),
        number(n),
        subject(what),
        hostError(hostErrno),
        reading(whileReading) {}
  int number;
  std::string subject;  // the host path (or typed name) the failing call was about, if any
  int hostError;        // the errno of the failing host call, 0 when none
  bool reading;         // the call read `subject`
};

// Maps an errno of a failed host call onto the program's error numbers.
int errorNumberOf(int hostErrno, bool openForReading);

}  // namespace state
