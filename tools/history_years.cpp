// Writes the diskette's year files from the project's file of public draw records:
// history_years DATA PROGRAM_DIR LAST_YEAR writes <PROGRAM_DIR>/<draw directory>/<year> for every
// draw directory's years from its first year to LAST_YEAR, each holding that year's draws in
// date order (a year without draws in DATA gets an empty file).
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "core/history/draw_archive.h"

using namespace core;

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: history_years DATA PROGRAM_DIR LAST_YEAR\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  if (!in) {
    std::cerr << argv[1] << ": cannot be read\n";
    return 1;
  }
  const std::string programDir = argv[2];
  const int lastYear = std::stoi(argv[3]);
  try {
    const DrawArchive archive = readDrawArchive(bytes.str());
    for (std::size_t d = 0; d < kDrawDirectories.size(); ++d)
      for (int year = kDrawDirectories[d].firstYear; year <= lastYear; ++year) {
        auto draws = archive.years[d].find(year);
        const std::string path = programDir + "/" + std::string(kDrawDirectories[d].name) + "/" + std::to_string(year);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (draws != archive.years[d].end())
          for (const auto& [week, draw] : draws->second) out << drawRecord(draw.numbers);
        if (!out.flush()) {
          std::cerr << path << ": cannot be written\n";
          return 1;
        }
      }
  } catch (const ArchiveError& e) {
    std::cerr << argv[1] << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
