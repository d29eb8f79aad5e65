#pragma once
// The dates of the public draw record the project ships (yyyymmdd, ascending), written into the
// build from its file of draws.
#include <span>

namespace core {

std::span<const int> recordSamstagDates();
std::span<const int> recordMittwochDates();

}  // namespace core
