#pragma once
// A piece of refused input for a message: at most a few characters of it, control bytes and
// bytes that are no UTF-8 character written as \xNN, and "…" where it was cut, so that a huge
// or binary field never reaches the terminal whole.
#include <cstddef>
#include <string>
#include <string_view>

namespace core {

constexpr std::size_t kQuotedInputBytes = 24;

std::string quotedInput(std::string_view input, std::size_t most = kQuotedInputBytes);

}  // namespace core
