// A file written whole or not at all: the bytes go to a new file beside it,
// which replaces it only once every byte is on the disk. Only a regular file
// (or a symbolic link to one) that the user may write is replaced; a folder,
// a device, a named pipe or a file without write permission given as the
// file is refused, and left as it is. The program ended by SIGINT, SIGTERM,
// SIGHUP or SIGQUIT while the new file is written removes it first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace print {

// The file of a path (the bytes of its name, as given) being written, its
// bytes handed over as they come.
class SafeFile {
public:
    // Opens the new file; why() says why it cannot be.
    explicit SafeFile(const std::string& path);
    // The new file removed unless finish() put it in place.
    ~SafeFile();
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    // Empty while all is well, else why not, in French ("le disque est
    // plein"): the file left as it was and the new one removed.
    const std::string& why() const { return why_; }
    // Adds bytes to the new file; false once a write has failed.
    bool write(std::string_view bytes);
    // Puts every byte on the disk and the new file in place of the old;
    // empty when done, else why not.
    std::string finish();

private:
    void abandon();
    void fail(int error);
    void writeAll(const char* bytes, std::size_t size);

    std::string target_, folder_, temporary_;
    int fd_ = -1;
    bool made_ = false;  // the new file is there under its temporary name
    std::vector<char> pending_;
    std::string why_;
};

// Writes bytes to the file of this path, as SafeFile does; empty when done,
// else why not, with the file left as it was and nothing else left behind.
std::string writeFileSafely(const std::string& path, std::string_view bytes);

// A system error (errno) in French, for the messages that say why.
std::string whyInFrench(int error);

}  // namespace print
