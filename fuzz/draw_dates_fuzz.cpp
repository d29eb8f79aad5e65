// Any bytes as the companion's date file (ziehungsdaten.csv), which a player may edit in a
// spreadsheet: what is read must be written back and read again unchanged.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "draw_dates_invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fault = drawDatesReadingFault(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!fault.empty()) {
    std::fprintf(stderr, "date file: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
