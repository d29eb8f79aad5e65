#include "console/terminal_console.h"

#include <clocale>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

#include "console/cp437.h"

namespace {

volatile std::sig_atomic_t gSignal = 0;

void recordSignal(int sig) { gSignal = sig; }

// DOS colour index (0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 grey) to
// curses colour numbers, which order red and blue the other way round.
constexpr short kCursesOf[8] = {COLOR_BLACK, COLOR_BLUE, COLOR_GREEN, COLOR_CYAN,
                                COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

class TerminalConsole : public Console {
 public:
  TerminalConsole() {
    start_color();
    use_default_colors();
    sixteen_ = COLORS >= 16;
    for (int bg = 0; bg < 8; ++bg)
      for (int fg = 0; fg < 8; ++fg)
        init_pair(static_cast<short>(1 + bg * 8 + fg), kCursesOf[fg], kCursesOf[bg]);
    if (sixteen_ && COLOR_PAIRS >= 129)
      for (int bg = 0; bg < 8; ++bg)
        for (int fg = 0; fg < 8; ++fg)
          init_pair(static_cast<short>(65 + bg * 8 + fg), static_cast<short>(kCursesOf[fg] + 8), kCursesOf[bg]);
    else
      sixteen_ = false;
  }

  void present(const Screen& s) override {
    lastPresent_ = std::chrono::steady_clock::now();
    int rows = 0, cols = 0;
    getmaxyx(stdscr, rows, cols);
    if (rows < 24 || cols < 80) {
      erase();
      mvaddstr(0, 0, "Das Fenster ist zu klein:");
      mvaddstr(1, 0, "bitte auf mindestens 80 x 24 Zeichen vergrößern.");
      refresh();
      shownVersion_ = ~0ull;
      return;
    }
    if (s.version() == shownVersion_ && rows == shownRows_ && cols == shownCols_) return;
    for (int r = 1; r <= kScreenRows && r <= rows; ++r) {
      for (int c = 1; c <= kScreenColumns; ++c) {
        const Cell& cell = s.cell(r, c);
        wchar_t wc[2] = {static_cast<wchar_t>(cp437::toUnicode(cell.ch)), 0};
        attr_t attr = cell.blink ? A_BLINK : A_NORMAL;
        short pair;
        int fg = cell.fg & 15, bg = cell.bg & 7;
        if (fg >= 8 && sixteen_) {
          pair = static_cast<short>(65 + bg * 8 + (fg - 8));
        } else {
          pair = static_cast<short>(1 + bg * 8 + (fg & 7));
          if (fg >= 8) attr |= A_BOLD;
        }
        cchar_t cc;
        setcchar(&cc, wc, attr, pair, nullptr);
        mvadd_wch(r - 1, c - 1, &cc);  // the bottom-right cell may report an error: drawn anyway
      }
    }
    move(s.row() - 1 < rows ? s.row() - 1 : 0, s.column() <= 80 ? s.column() - 1 : 79);
    refresh();
    shownVersion_ = s.version();
    shownRows_ = rows;
    shownCols_ = cols;
  }

  std::optional<std::string> readKey(const Screen& s, int timeoutMs) override {
    present(s);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
      checkSignal();
      int wait = -1;
      if (timeoutMs >= 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) return std::nullopt;
        wait = static_cast<int>(left);
      }
      timeout(wait);
      wint_t ch = 0;
      int rc = get_wch(&ch);
      checkSignal();
      if (rc == ERR) {
        if (timeoutMs >= 0 && std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        continue;
      }
      if (rc == KEY_CODE_YES && ch == KEY_RESIZE) {
        shownVersion_ = ~0ull;
        clear();
        present(s);
        continue;
      }
      auto key = decode(rc, ch);
      if (key) return key;
    }
  }

  std::optional<std::string> pollKey(const Screen& s) override {
    auto now = std::chrono::steady_clock::now();
    if (now - lastPresent_ >= std::chrono::milliseconds(30)) present(s);
    struct pollfd pfd{STDIN_FILENO, POLLIN, 0};
    if (::poll(&pfd, 1, 0) <= 0) {
      checkSignal();
      return std::nullopt;
    }
    timeout(0);
    wint_t ch = 0;
    int rc = get_wch(&ch);
    if (rc == ERR) return std::nullopt;
    if (rc == KEY_CODE_YES && ch == KEY_RESIZE) {
      shownVersion_ = ~0ull;
      clear();
      present(s);
      return std::nullopt;
    }
    return decode(rc, ch);
  }

  void beep() override { ::beep(); }

  void pause(const Screen& s, int ms) override {
    present(s);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    checkSignal();
  }

  LocalTime now() override {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
  }

 private:
  static void checkSignal() {
    if (gSignal != 0) throw Interrupted();
  }

  static std::optional<std::string> extended(char scan) { return std::string{'\0', scan}; }

  static std::optional<std::string> decode(int rc, wint_t ch) {
    if (rc == KEY_CODE_YES) {
      switch (ch) {
        case KEY_LEFT: return extended(75);
        case KEY_RIGHT: return extended(77);
        case KEY_UP: return extended(72);
        case KEY_DOWN: return extended(80);
        case KEY_HOME: return extended(71);
        case KEY_END: return extended(79);
        case KEY_PPAGE: return extended(73);
        case KEY_NPAGE: return extended(81);
        case KEY_IC: return extended(82);
        case KEY_DC: return extended(83);
        case KEY_BACKSPACE: return std::string("\b");
        case KEY_ENTER: return std::string("\r");
        default:
          if (ch >= static_cast<wint_t>(KEY_F(1)) && ch <= static_cast<wint_t>(KEY_F(10)))
            return extended(static_cast<char>(59 + (ch - KEY_F(1))));
          return std::nullopt;
      }
    }
    if (ch == '\n' || ch == '\r') return std::string("\r");
    if (ch == 127 || ch == 8) return std::string("\b");
    if (ch < 0x80) return std::string(1, static_cast<char>(ch));
    std::uint8_t code = cp437::fromUnicode(static_cast<char32_t>(ch));
    if (code == '?') return std::nullopt;
    return std::string(1, static_cast<char>(code));
  }

  bool sixteen_ = false;
  std::uint64_t shownVersion_ = ~0ull;
  int shownRows_ = 0, shownCols_ = 0;
  std::chrono::steady_clock::time_point lastPresent_{};
};

}  // namespace

int runOnTerminal(const std::function<void(Console&)>& program) {
  std::setlocale(LC_ALL, "");
  struct sigaction sa{};
  sa.sa_handler = recordSignal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGHUP, &sa, nullptr);

  SCREEN* term = newterm(nullptr, stdout, stdin);
  if (!term) {
    std::fprintf(stderr, "quintob2: das Terminal lässt sich nicht einrichten\n");
    return 2;
  }
  set_term(term);
  set_escdelay(25);
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  int code = 0;
  try {
    TerminalConsole console;
    program(console);
  } catch (const Interrupted&) {
    code = 130;
  } catch (...) {
    endwin();
    delscreen(term);
    throw;
  }
  endwin();
  delscreen(term);
  return code;
}
