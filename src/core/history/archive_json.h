#pragma once
// The JSON forms of archives, parsed once for every reader of them.
#include <string_view>

#include <nlohmann/json.hpp>

namespace core {

// The document; throws ArchiveError naming the line where it stops being JSON, or a key given
// twice in one object (which would silently lose one of its values).
nlohmann::json parsedArchiveJson(std::string_view bytes);

}  // namespace core
