#pragma once
// The ncursesw console: presents the screen model on a real terminal and decodes its keys.
#include <functional>

#include "console/console.h"

// Sets up the terminal (locale, signal handlers, curses), runs the program with a terminal
// console, restores the terminal on every path and returns the exit code.
int runOnTerminal(const std::function<void(Console&)>& program);
