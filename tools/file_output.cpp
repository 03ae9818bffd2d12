#include "file_output.h"

#include <fcntl.h>
#include <locale.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <optional>

namespace vexmere {

namespace {

// What failed and the system's words for errno, in English in every locale, as everything the tool writes is.
std::string Failure(const char* what) {
    static const locale_t english = newlocale(LC_ALL_MASK, "C", locale_t());
    return std::string(what) + ": " + strerror_l(errno, english);
}

// The file a name stands for: a symbolic link's final target, or the name itself when nothing is there yet; none
// for a link that leads nowhere or round in a loop, which a new file there would destroy.
std::optional<std::string> ResolveTarget(const std::string& path) {
    const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr), &std::free);
    if (resolved) return std::string(resolved.get());
    struct stat link {};
    if (lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) return std::nullopt;
    return path;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A new file keeps the permissions an ordinary one would get; a replaced one keeps its own.
mode_t ModeFor(const struct stat* existing) {
    if (existing) return existing->st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::string WriteFileAtomically(const std::string& path, std::string_view bytes) {
    if (path.empty()) return "no file name given";
    const std::optional<std::string> resolved = ResolveTarget(path);
    if (!resolved) return "not a regular file";
    const std::string& target = *resolved;
    struct stat existing {};
    const bool exists = stat(target.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) return "not a regular file";
    const std::size_t slash = target.rfind('/');
    std::string temporary = (slash == std::string::npos ? "" : target.substr(0, slash + 1)) + ".vexmere-XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return Failure("cannot create a file there");
    std::string why;
    if (!WriteAll(fd, bytes) || fchmod(fd, ModeFor(exists ? &existing : nullptr)) != 0 || fsync(fd) != 0)
        why = Failure("cannot write");
    if (close(fd) != 0 && why.empty()) why = Failure("cannot write");
    if (why.empty() && rename(temporary.c_str(), target.c_str()) != 0) why = Failure("cannot replace the file");
    if (!why.empty()) unlink(temporary.c_str());
    return why;
}

}  // namespace vexmere
