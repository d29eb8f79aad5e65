#pragma once
// The three draw types: their identity, their directories in the program directory, their
// names and year ranges. Everything that names a draw type or looks one up by its name goes
// through this table.
#include <array>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string_view>

namespace core {

enum class DrawType : std::size_t { samstag = 0, mittwa = 1, mittwb = 2 };

struct DrawDirectory {
  std::string_view name;   // samstag, mittwa, mittwb: the directory and the name in files and options
  int firstYear;           // the first year file
  std::string_view label;  // "Samstag", "Mittwoch A", "Mittwoch B"
  std::chrono::weekday held;
};

// Indexed by DrawType.
constexpr std::array<DrawDirectory, 3> kDrawDirectories{{
    {"samstag", 1955, "Samstag", std::chrono::Saturday},
    {"mittwa", 1986, "Mittwoch A", std::chrono::Wednesday},
    {"mittwb", 1986, "Mittwoch B", std::chrono::Wednesday},
}};

constexpr std::array<DrawType, 3> kDrawTypes{DrawType::samstag, DrawType::mittwa, DrawType::mittwb};

constexpr std::size_t drawTypeIndex(DrawType type) { return static_cast<std::size_t>(type); }
constexpr const DrawDirectory& drawTypeOf(DrawType type) { return kDrawDirectories[drawTypeIndex(type)]; }
constexpr std::string_view drawTypeName(DrawType type) { return drawTypeOf(type).name; }

// The draw type of that name (samstag, mittwa, mittwb); none for any other text.
constexpr std::optional<DrawType> drawTypeNamed(std::string_view name) {
  for (DrawType type : kDrawTypes)
    if (drawTypeName(type) == name) return type;
  return std::nullopt;
}

// Indexes into kDrawDirectories.
constexpr std::size_t kSamstag = drawTypeIndex(DrawType::samstag);
constexpr std::size_t kMittwa = drawTypeIndex(DrawType::mittwa);
constexpr std::size_t kMittwb = drawTypeIndex(DrawType::mittwb);

}  // namespace core
