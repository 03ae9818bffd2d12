// Files the maze tool writes: whole or not at all, under the name exactly as given.
#pragma once

#include <string>
#include <string_view>

namespace vexmere {

// Writes bytes to path through a temporary file in the same folder that replaces the target only once it is
// complete and on disk, so that a full disk leaves the earlier file as it was and no partial file behind. The name
// is used as the bytes it is (file names on Linux need not be UTF-8). A target that exists and is not a regular
// file is refused (a FIFO would block, a device would be replaced), and so is a symbolic link that leads nowhere or
// round in a loop; a symbolic link to a regular file is written through. Returns what failed, or an empty text.
std::string WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace vexmere
