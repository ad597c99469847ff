// Places to write to that fail as a disk does: a file system of a few KiB
// that fills up, a file size limit, device nodes of the test's own.
#pragma once

#include <string>

namespace testing_support {

// A tmpfs of kib KiB mounted on a folder, in a mount namespace of this
// process's own: nothing else sees it, and it goes with the process (the
// programs the test runs see it). Mounting needs CAP_SYS_ADMIN; without it,
// skipReason says so.
class SmallDisk {
public:
    SmallDisk(const std::string& folder, int kib);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Empty once mounted.
    const std::string& skipReason() const { return skipReason_; }

private:
    std::string folder_, skipReason_;
};

// A character device node at path (major, minor, as mknod makes them: 1 3
// is a null device, 1 7 a full one); empty when made, else why not. Where the
// folder's file system opens no devices (nodev), opening it fails.
std::string makeDevice(const std::string& path, unsigned major, unsigned minor);

}  // namespace testing_support
