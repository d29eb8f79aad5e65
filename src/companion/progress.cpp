#include "companion/progress.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <unistd.h>

namespace companion {

namespace {

constexpr auto kQuietFor = std::chrono::seconds(1);

std::atomic<bool> stopAsked{false};

// What clears the line on standard error, for the handler (which may only write).
constexpr std::size_t kMostCleared = 256;
std::array<char, kMostCleared + 2> clearing{};
std::atomic<std::size_t> clearingLength{0};

extern "C" void stopOnInterrupt(int) { stopAsked = true; }

extern "C" void endOnInterrupt(int signal) {
  const std::size_t length = clearingLength.load();
  if (length > 0) {
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, clearing.data(), length);
  }
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// The terminal echoes Ctrl-C as "^C" after the line before the handler runs.
constexpr std::size_t kEchoedInterrupt = 2;

void setClearing(std::size_t width) {
  width = std::min(width + kEchoedInterrupt, kMostCleared);
  clearing[0] = '\r';
  std::memset(clearing.data() + 1, ' ', width);
  clearing[width + 1] = '\r';
  clearingLength = width + 2;
}

}  // namespace

ProgressLine::ProgressLine(ToolRun& run, std::string what, CtrlC ctrlC)
    : run_(run), what_(std::move(what)), start_(std::chrono::steady_clock::now()) {
  stopAsked = false;
  clearingLength = 0;
  // Under CtrlC::EndsTheRun only a line on a terminal makes the signal's own ending wrong.
  if (ctrlC == CtrlC::EndsTheRun && !run_.errIsTerminal) return;
  struct sigaction action {};
  action.sa_handler = ctrlC == CtrlC::StopsTheWork ? stopOnInterrupt : endOnInterrupt;
  sigemptyset(&action.sa_mask);
  watching_ = sigaction(SIGINT, &action, &before_) == 0;
}

ProgressLine::~ProgressLine() {
  if (watching_) sigaction(SIGINT, &before_, nullptr);
  clearingLength = 0;
  if (width_ == 0) return;
  run_.err << "\r" << std::string(width_, ' ') << "\r" << std::flush;
}

std::function<void(double)> ProgressLine::sink() {
  if (!run_.errIsTerminal) return nullptr;
  return [this](double share) { showShare(share); };
}

void ProgressLine::show(const std::string& text) {
  if (run_.errIsTerminal) draw(text);
}

const std::atomic<bool>* ProgressLine::stopFlag() const { return &stopAsked; }

bool ProgressLine::interrupted() const { return stopAsked; }

void ProgressLine::showShare(double share) {
  if (std::chrono::steady_clock::now() - start_ < kQuietFor) return;
  const int percent = static_cast<int>(share * 100);
  if (percent <= shown_) return;  // the line only moves on
  shown_ = percent;
  draw(std::string(kToolName) + ": " + what_ + " " + std::to_string(percent) + " %");
}

// The text over what the line held.
void ProgressLine::draw(const std::string& text) {
  if (text.size() + 1 > width_) {
    width_ = text.size() + 1;
    setClearing(width_);
  }
  run_.err << "\r" << text;
  if (text.size() < drawn_) run_.err << std::string(drawn_ - text.size(), ' ') << "\r" << text;
  drawn_ = text.size();
  run_.err << std::flush;
}

}  // namespace companion
