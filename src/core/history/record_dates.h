#pragma once
// The dates of the public draw record the project ships (yyyymmdd, ascending), written into the
// build from its file of draws.
#include <span>

namespace core {

std::span<const int> recordSamstagDates();
std::span<const int> recordMittwaDates();  // the Wednesday draw A, from 4 June 1986
std::span<const int> recordMittwbDates();  // the Wednesday draw B, 4 June 1986 to 29 November 2000

}  // namespace core
