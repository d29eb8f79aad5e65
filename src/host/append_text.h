#pragma once
// Appending to a DOS text file: the text goes where its end-of-file mark (1Ah) is, or at its
// end, and counts only once all of it is written. Never through a symbolic link.
//
// Until `commit`, the appended text stands behind an end-of-file mark of its own (its first
// byte is kept back and the mark written in its place), where no reader of the file looks: a
// process killed in the middle of an append leaves the file's text as it was. `commit` puts the
// first byte over the mark, a single byte written. A failed or abandoned append puts the file
// back as it was: a file it created is removed again, an old one gets back its length and its
// bytes from the mark on.
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include <sys/types.h>

#include "host/unique_fd.h"

namespace host {

class TextAppend {
 public:
  TextAppend() = default;
  // Opens `name` inside `dir` (a plain name, or a path relative to it), creating it (mode 0666
  // less the umask) when it is missing. A directory under the name is refused with EISDIR,
  // anything else that is no regular file with EINVAL; a FIFO never blocks. Else the error of
  // the call that failed.
  static TextAppend open(const std::filesystem::path& dir, const std::string& name, std::error_code& failure);

  TextAppend(TextAppend&&) noexcept = default;
  TextAppend& operator=(TextAppend&& other) noexcept;
  TextAppend(const TextAppend&) = delete;
  TextAppend& operator=(const TextAppend&) = delete;
  // An append neither committed nor put back yet is put back.
  ~TextAppend();

  bool isOpen() const { return static_cast<bool>(fd_); }
  // Writes whole or not at all. A first write that fails puts the file back and closes it; a
  // later one is cut back to where it began, and what was written before stays for `commit`.
  std::error_code write(std::string_view bytes);
  // Makes the text written part of the file and closes it; with nothing written, it is as if
  // the file had never been opened. On failure the file is put back as it was.
  std::error_code commit();
  // Puts the file back as it was and closes it.
  void putBack();

 private:
  void restore(int fd);

  UniqueFd fd_;
  UniqueFd dir_;
  std::string name_;
  bool created_ = false;  // made by this append, not there before
  bool wrote_ = false;    // some text stands behind the mark
  char firstByte_ = 0;    // the text's first byte, kept back until the commit
  off_t oldSize_ = 0;
  off_t start_ = 0;   // where the text begins: the old mark, or the old end
  off_t end_ = 0;     // where the next write goes
  std::string tail_;  // the old bytes from start_ on (the mark and what follows it)
};

// One record appended whole (a draw's six lines): open, write, commit.
std::error_code appendTextRecord(const std::filesystem::path& file, std::string_view bytes);

}  // namespace host
