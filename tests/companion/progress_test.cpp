// The progress line of a long analysis: only on a terminal, only after a second, cleared at
// the end.
#include <gtest/gtest.h>

#include <csignal>
#include <sstream>
#include <thread>

#include "companion/progress.h"

using namespace core;
using namespace companion;

namespace {

// Drives a ProgressLine with string streams in place of the terminal and compares the exact bytes
// written, carriage returns included. The inner blocks matter: the line is cleared and the Ctrl-C
// handling given back when the object is destroyed, so the checks after a block see the effect of
// its end. Times are real, so the first test sleeps just past the one-second limit.
TEST(ProgressLine, ShownOnATerminalAfterASecondAndCleared) {
  std::ostringstream out, err;
  ToolRun run{out, err, "/nonexistent"};
  {
    ProgressLine quiet(run, "rechnet");
    EXPECT_EQ(quiet.sink(), nullptr);  // standard error is no terminal
  }
  run.errIsTerminal = true;
  {
    ProgressLine line(run, "rechnet");
    const auto told = line.sink();
    told(0.1);
    EXPECT_EQ(err.str(), "");  // within the first second
    std::this_thread::sleep_for(std::chrono::milliseconds(1050));
    told(0.5);
    told(0.5);
    told(0.3);  // never back
    EXPECT_EQ(err.str(), "\rquintob2-werkzeug: rechnet 50 %");
  }
  EXPECT_TRUE(
      err.str().ends_with("\r" + std::string(std::string("quintob2-werkzeug: rechnet 50 %").size() + 1, ' ') + "\r"))
      << err.str();
  EXPECT_EQ(out.str(), "");
}

TEST(ProgressLine, OwnTextCoversTheLongerTextBefore) {
  std::ostringstream out, err;
  ToolRun run{out, err, "/nonexistent"};
  run.errIsTerminal = true;
  {
    ProgressLine line(run, "sucht", CtrlC::StopsTheWork);
    line.show("12 Reihen, Lücken: 3");
    line.show("11 Reihen");
  }
  // Lengths are in bytes: the first text has 21 and the second 9, so 12 spaces cover the rest, and
  // the second text is written again to put the cursor behind it. The final clearing uses 22
  // spaces, one more than the longest text.
  EXPECT_EQ(err.str(), "\r12 Reihen, Lücken: 3\r11 Reihen" +
                           std::string(std::string("12 Reihen, Lücken: 3").size() - 9, ' ') + "\r11 Reihen\r" +
                           std::string(std::string("12 Reihen, Lücken: 3").size() + 1, ' ') + "\r");
}

// A signal handler gets no context, so the count has to be global.
std::atomic<int> earlierHandlerCalls{0};
extern "C" void earlierHandler(int) { ++earlierHandlerCalls; }

TEST(ProgressLine, CtrlCStopsTheWorkOnlyWhileTheLineLives) {
  std::ostringstream out, err;
  ToolRun run{out, err, "/nonexistent"};
  // The handler from before is kept and set again at the end, so later tests in this process are
  // not affected.
  auto* const before = std::signal(SIGINT, earlierHandler);
  {
    ProgressLine line(run, "sucht", CtrlC::StopsTheWork);
    EXPECT_FALSE(line.interrupted());
    // raise returns after the handler has run, so the flag can be checked at once.
    std::raise(SIGINT);
    EXPECT_TRUE(line.interrupted());
    EXPECT_TRUE(line.stopFlag()->load());
    EXPECT_EQ(earlierHandlerCalls, 0);
  }
  std::raise(SIGINT);  // the handling from before is back
  EXPECT_EQ(earlierHandlerCalls, 1);
  std::signal(SIGINT, before);
  EXPECT_EQ(err.str(), "");  // no terminal: no line
}

}  // namespace
