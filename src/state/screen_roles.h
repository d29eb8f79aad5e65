#pragma once
// Screen roles, texts and the state of the prompts, choosers and number entry.
#include <array>
#include <string>

struct ScreenRoles {
  int colourMode = 1;      // 0 monochrome, 1 colour
  int accentColour = 4;    // 4 x colourMode: option digits, counters, clock
  int itemColour = 1;      // colourMode: option texts, grid numbers, entries
  int backdropColour = 0;  // colourMode x a random 1-6, drawn with every menu screen

  std::string menuBarText;
  std::array<std::string, 17> statusTexts{};
  int statusIndex = 0;
  std::array<std::string, 3> chooserTitles{};
  int chooserTitleIndex = 0;
  std::string chooserHeading;
  int chooserAnswer = 0;  // 1 Ja, 0 Nein

  std::array<std::string, 6> filterNames{};  // 1-5 used
  std::string endDigitHeader;
  std::string decadeHeader;
  std::array<std::string, 5> decadeNames{};

  std::string lastKey;
  std::string entryText;
  int fieldWidth = 2;
  std::array<int, 51> entryMarks{};
  std::array<int, 51> numberMarks{};
  int entryCount = 0;
  int markCount = 0;

  void setColourMode(int mode) {
    colourMode = mode;
    accentColour = 4 * mode;
    itemColour = mode;
  }
};
