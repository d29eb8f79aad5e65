// quintob2-werkzeug: the companion program of quintob2 on the command line.
#include <cerrno>
#include <clocale>
#include <csignal>
#include <iostream>
#include <streambuf>
#include <string>

#include <unistd.h>

#include "companion/ascii_output.h"
#include "companion/tool.h"
#include "host/drives.h"
#include "host/write_all.h"

using namespace host;
using namespace core;
using namespace companion;

namespace {

// Standard output (and standard error) through one buffer that remembers why a write failed
// (a full disk, a closed pipe), so that the reason is said at the end; outside a UTF-8 locale
// the text goes out as ASCII. Standard error is written at once, line or piece as it comes.
class StandardOutput : public std::streambuf {
 public:
  StandardOutput(int fd, bool ascii, bool unbuffered) : fd_(fd), ascii_(ascii), unbuffered_(unbuffered) {}
  ~StandardOutput() override { flush(); }
  bool flush() {
    if (!buffer_.empty() && failure_ == 0) {
      const std::string text = ascii_ ? fallback_(buffer_) : buffer_;
      if (!writeAll(fd_, text)) failure_ = errno != 0 ? errno : EIO;
    }
    buffer_.clear();
    return failure_ == 0;
  }
  int failure() const { return failure_; }

 protected:
  int_type overflow(int_type c) override {
    if (c != traits_type::eof()) buffer_.push_back(traits_type::to_char_type(c));
    if (buffer_.size() >= kBufferSize || unbuffered_) flush();
    return failure_ == 0 ? traits_type::not_eof(c) : traits_type::eof();
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    buffer_.append(s, static_cast<std::size_t>(n));
    if (buffer_.size() >= kBufferSize || unbuffered_) flush();
    return failure_ == 0 ? n : 0;
  }
  int sync() override { return flush() ? 0 : -1; }

 private:
  static constexpr std::size_t kBufferSize = 1 << 16;
  int fd_;
  bool ascii_;
  bool unbuffered_;
  AsciiFallback fallback_;
  std::string buffer_;
  int failure_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  // Past a file-size limit a write fails with EFBIG, which is reported, instead of killing us.
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  // The character set of the output is the locale's; the rest of the C locale stays.
  std::setlocale(LC_CTYPE, "");
  const bool ascii = !localeIsUtf8();
  StandardOutput standardOutput(STDOUT_FILENO, ascii, false);
  std::ostream out(&standardOutput);
  StandardOutput standardError(STDERR_FILENO, ascii, true);
  std::ostream err(&standardError);
  ToolRun run{out, err, driveC()};
  run.outOnTerminal = ::isatty(STDOUT_FILENO) == 1;
  run.errIsTerminal = ::isatty(STDERR_FILENO) == 1;
  int status = runTool(args, run);
  // Output that did not reach its file is said, never passed over.
  if (standardOutput.flush()) return status;
  err << kToolName << ": Ausgabe nicht vollständig geschrieben ("
      << reasonText({standardOutput.failure(), std::generic_category()}) << ")\n";
  return status == kDone ? kDoneInPart : status;
}
