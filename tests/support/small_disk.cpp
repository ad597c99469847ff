/*
 * Provides a tmpfs of limited size and character device nodes for tests of failing writes. What
 * cannot be set up is reported as text instead of failing, so the caller can decide to skip.
 */
#include "support/small_disk.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <cerrno>
#include <cstring>

namespace testing_support {

SmallDisk::SmallDisk(const std::string& folder, int kib) : folder_(folder) {
    // The namespace comes first: making the mounts private and mounting the tmpfs then stay within
    // it.
    if (::unshare(CLONE_NEWNS) != 0) {
        skipReason_ = std::string("no mount namespace of the test's own: ") + std::strerror(errno);
        return;
    }
    // Mounts made from here on stay in this namespace.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        skipReason_ = std::string("mounts cannot be made private: ") + std::strerror(errno);
        return;
    }
    const std::string size = "size=" + std::to_string(kib) + "k";
    if (::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NOEXEC, size.c_str()) != 0)
        skipReason_ = std::string("a small tmpfs cannot be mounted: ") + std::strerror(errno);
}

SmallDisk::~SmallDisk() {
    // An empty reason means the mount succeeded. MNT_DETACH lets it go even while files on it are
    // open.
    if (skipReason_.empty()) ::umount2(folder_.c_str(), MNT_DETACH);
}

std::string makeDevice(const std::string& path, unsigned major, unsigned minor) {
    if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(major, minor)) != 0)
        return "no device node can be made here: " + std::string(std::strerror(errno));
    return {};
}

}  // namespace testing_support
