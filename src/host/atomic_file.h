#pragma once
// Replacing a whole file so that a crash or a full disk at any moment leaves either the old or
// the new file: the bytes go to a temporary file in the same directory, are flushed to the disk
// and renamed over the name. Never through a symbolic link.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace host {

// Writes `bytes` as the file `name` (one name, no directory part) of the directory `dir`. A
// replaced file keeps its mode and (when root replaces it) its owner; a new file gets mode 0666
// less the umask. A `name` that exists as anything but a regular file is refused (ELOOP for a
// symbolic link, EISDIR or EINVAL otherwise), as is a `dir` that is a symbolic link. Returns the
// failure; on failure the old file is unchanged and no temporary file is left.
std::error_code replaceFile(const std::filesystem::path& dir, std::string_view name, std::string_view bytes);

// The same with the contents written by `fill` into the temporary file (false: it failed, errno
// tells why); a new file gets `mode` less the umask, set before the rename: a file of any size
// is either whole under its name or not there.
// The process's file mode creation mask, read without changing it where the system tells it.
mode_t processUmask();

// The temporary files that a replace of `name` (".NAME.neuN") killed midway left in `dir`,
// removed; answers their names. Only for a caller holding the lock that every writer of `name`
// holds, so that no replace is under way.
std::vector<std::string> removeLeftTemporaries(const std::filesystem::path& dir,
                                               const std::function<bool(std::string_view name)>& owned);

std::error_code replaceFileWith(const std::filesystem::path& dir, std::string_view name, mode_t mode,
                                const std::function<bool(int fd)>& fill);

}  // namespace host
