#pragma once
// Text files of the program: read whole, append whole records, typed report names.
// Every failure is a ProgramError with the number the error handler knows.
#include <filesystem>
#include <string>
#include <string_view>

// The host directory of a DOS path on drive C: ("\quintob2\samstag" -> <C>/quintob2/samstag).
std::filesystem::path hostPath(const std::filesystem::path& driveC, std::string_view dosPath);

// Throws 76 unless the directory exists.
void requireDirectory(const std::filesystem::path& dir);

// Reads a whole file. A missing file is 53; a device error 71.
std::string readTextFile(const std::filesystem::path& file);

// Appends one record whole or not at all. A missing file is created; an existing file is
// continued at its first 1Ah byte if it has one. On any failure the file is put back exactly
// as it was and a ProgramError is thrown.
void appendRecord(const std::filesystem::path& file, std::string_view bytes);

// A name typed by the player for a file in one directory: refused with 64 when it is empty,
// holds "/", NUL or control characters, is "." or "..", or is longer than 255 bytes.
void validateFileName(std::string_view name);

// A report opened for appending inside its directory, never through a symbolic link and never
// anything but a regular file. Writes go out whole or the file is cut back to where the
// failing write began.
class ReportFile {
 public:
  ReportFile() = default;
  ReportFile(const std::filesystem::path& dir, std::string_view name);
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;
  ReportFile(ReportFile&& other) noexcept;
  ReportFile& operator=(ReportFile&& other) noexcept;
  ~ReportFile();

  bool isOpen() const { return fd_ >= 0; }
  void write(std::string_view bytes);
  // Closes and reports a failed close as an error.
  void close();

 private:
  int fd_ = -1;
};
