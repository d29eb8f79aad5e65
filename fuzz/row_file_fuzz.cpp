// Any bytes as a row file (--reihen): the reader must agree with itself and give lottery rows,
// and never touch memory outside the bytes (the sanitizers watch that).
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "row_file_invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fault = rowFileReadingFault(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!fault.empty()) {
    std::fprintf(stderr, "row file: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
