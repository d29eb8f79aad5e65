#pragma once
// Text files of the program: read whole, append whole records, typed report names.
// Every failure is a ProgramError with the number the error handler knows.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "host/append_text.h"
#include "host/drive_lock.h"
#include "host/read_file.h"

namespace state {

// The host directory of a DOS path on drive C: ("\quintob2\samstag" -> <C>/quintob2/samstag).
std::filesystem::path hostPath(const std::filesystem::path& driveC, std::string_view dosPath);

// Throws 76 unless the directory exists.
void requireDirectory(const std::filesystem::path& dir);

// Reads a whole file. A missing file is 53; a device error 71; a file larger than `most` bytes
// is refused unread (EFBIG).
std::string readTextFile(const std::filesystem::path& file, std::uint64_t most = host::kAnySize);

// Appends one record whole or not at all. A missing file is created; an existing file is
// continued at its first 1Ah byte if it has one. On any failure the file is put back exactly
// as it was and a ProgramError is thrown.
void appendRecord(const std::filesystem::path& file, std::string_view bytes);

// A name typed by the player for a file in one directory: refused with 64 when it is empty,
// holds "/", NUL or control characters, is "." or "..", or is longer than 255 bytes.
void validateFileName(std::string_view name);

// A report opened for appending inside its directory, never through a symbolic link and never
// anything but a regular file, with the drive's lock held until it is closed (the companion
// appends to reports too). It continues at the file's first 1Ah mark, or at its end, and its
// text counts only once it is closed (host::TextAppend). Writes go out whole or the file is cut
// back to where the failing write began; when the first write fails, or the report is
// abandoned unclosed, the file is left byte for byte as it was, and a file that this report
// created is removed again. A lock that cannot be had in time is kFileInUse, its reason the
// error's subject.
class ReportFile {
 public:
  ReportFile() = default;
  ReportFile(const std::filesystem::path& dir, std::string_view name, const std::filesystem::path& programDir);

  bool isOpen() const { return text_.isOpen(); }
  void write(std::string_view bytes);
  // Makes the report count and closes it; a failure is an error and leaves the file as it was.
  void close();

 private:
  host::DriveLock lock_;
  host::TextAppend text_;
};

}  // namespace state
