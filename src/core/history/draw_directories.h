#pragma once
// The three draw types' directories in the program directory, and their year ranges.
#include <array>
#include <cstddef>
#include <string_view>

namespace core {

struct DrawDirectory {
  std::string_view name;  // samstag, mittwa, mittwb
  int firstYear;
};

constexpr std::array<DrawDirectory, 3> kDrawDirectories{{
    {"samstag", 1955},
    {"mittwa", 1986},
    {"mittwb", 1986},
}};

// Indexes into kDrawDirectories.
constexpr std::size_t kSamstag = 0;
constexpr std::size_t kMittwa = 1;
constexpr std::size_t kMittwb = 2;

}  // namespace core
