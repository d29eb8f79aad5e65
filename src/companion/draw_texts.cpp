#include "companion/draw_texts.h"

std::string drawText(const Draw& draw) {
  std::string text;
  for (int x : draw) text += (text.empty() ? "" : " ") + std::to_string(x);
  return text;
}

std::string counted(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}
