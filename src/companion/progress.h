#pragma once
// Progress and Ctrl-C of a long command, for as long as one ProgressLine lives:
//
//   ProgressLine progress(run, "rechnet");                      // Ctrl-C ends the run
//   work(progress.sink());                                      // told the share done, 0-1
//
//   ProgressLine progress(run, "sucht", CtrlC::StopsTheWork);   // Ctrl-C asks the work to stop
//   request.stop = progress.stopFlag();
//   request.progress = [&](...) { progress.show("12 Reihen, Lücken: 3"); };
//   if (progress.interrupted()) ...                             // end with what the work has
//
// The line goes to the run's standard error, and only where that is a terminal
// (ToolRun::errIsTerminal): the share as "quintob2-werkzeug: <what> NN %" once the work has run
// a second and only ever moving on, or the command's own text through show(), at once. The
// line is cleared when the ProgressLine goes, and before Ctrl-C ends the run. Ctrl-C:
// - CtrlC::EndsTheRun (for work that writes nothing, the analyses): the run ends at once, as
//   by the signal, with the line cleared first;
// - CtrlC::StopsTheWork: Ctrl-C only sets stopFlag(); the work polls it and ends with what it
//   has, and the command says so (on standard error, status 1).
// One ProgressLine at a time; the previous handling of Ctrl-C comes back when it goes.
#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <string>

#include "companion/run_context.h"

namespace companion {

enum class CtrlC { EndsTheRun, StopsTheWork };

class ProgressLine {
 public:
  ProgressLine(ToolRun& run, std::string what, CtrlC ctrlC = CtrlC::EndsTheRun);
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // Told the share done (0-1); a share below one shown before is passed over. Null where
  // nothing is shown (standard error is no terminal).
  std::function<void(double)> sink();

  // The command's own text on the line instead of a share (nothing where no terminal).
  void show(const std::string& text);

  // Set by Ctrl-C under CtrlC::StopsTheWork (never set under CtrlC::EndsTheRun).
  const std::atomic<bool>* stopFlag() const;
  bool interrupted() const;

 private:
  void showShare(double share);
  void draw(const std::string& text);

  ToolRun& run_;
  std::string what_;
  std::chrono::steady_clock::time_point start_;
  int shown_ = -1;         // the percentage on the line, -1 before the first
  std::size_t width_ = 0;  // what clearing the line takes
  std::size_t drawn_ = 0;  // the text on the line now
  bool watching_ = false;  // the handler of Ctrl-C is ours
  struct sigaction before_ {};
};

}  // namespace companion
