#include "print/window/safe_file.h"

#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>

#include "print/logic/file_name.h"

namespace print {

namespace {

constexpr int kMostLinks = 40;  // as the kernel follows them
// Bytes gathered before they are written, so that a writer's many small
// pieces do not cost a system call each.
constexpr std::size_t kPending = 1 << 16;

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// Why a new file cannot be made in this folder.
std::string whyNotIn(const std::string& folder, int error) {
    switch (error) {
    case EACCES:
    case EPERM: return "permission refusée dans le dossier " + quotedName(folder);
    case ENOENT: return "le dossier " + quotedName(folder) + " n'existe pas";
    case ENOTDIR: return quotedName(folder) + " n'est pas un dossier";
    default: return whyInFrench(error);
    }
}

// What stands at the path when it is no regular file.
std::string whyNotAFile(mode_t mode) {
    if (S_ISDIR(mode)) return "c'est un dossier";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "c'est un périphérique, pas un fichier ordinaire";
    if (S_ISFIFO(mode)) return "c'est un tube nommé, pas un fichier ordinaire";
    return "ce n'est pas un fichier ordinaire";
}

// A name beside the file, for the new bytes, that nothing else uses.
std::string freshName(const std::string& folder, const std::string& name, int attempt) {
    const auto tick = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    // Short enough to stay within the longest name when the file's is long.
    return folder + "/." + name.substr(0, 200) + "." + std::to_string(::getpid()) + "-" +
           std::to_string((tick + static_cast<unsigned long long>(attempt)) % 1000000) + ".tmp";
}

// The new file being written, removed by the signals that end the program
// before they do. A path the kernel opened is shorter than PATH_MAX.
constexpr std::array kEndingSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};
char gTemporary[PATH_MAX];
volatile std::sig_atomic_t gArmed = 0;
struct sigaction gBefore[kEndingSignals.size()];
bool gHandled[kEndingSignals.size()];

extern "C" void removeTemporary(int signal) {
    const int saved = errno;
    if (gArmed) ::unlink(gTemporary);
    gArmed = 0;
    // The signal, blocked while this runs, does what it did before once
    // this returns: as a rule, it ends the program.
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
        if (kEndingSignals[i] == signal && gHandled[i]) ::sigaction(signal, &gBefore[i], nullptr);
    ::raise(signal);
    errno = saved;
}

// The ending signals held back for the life of this, so that the new file
// and the handlers that remove it come and go together.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t ending;
        sigemptyset(&ending);
        for (const int s : kEndingSignals) sigaddset(&ending, s);
        pthread_sigmask(SIG_BLOCK, &ending, &before_);
    }
    ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t before_;
};

// With the signals held. A signal the program ignores (nohup) stays ignored.
void arm(const std::string& temporary) {
    std::memcpy(gTemporary, temporary.c_str(), temporary.size() + 1);
    gArmed = 1;
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        struct sigaction before {};
        gHandled[i] = ::sigaction(kEndingSignals[i], nullptr, &before) == 0 && before.sa_handler != SIG_IGN;
        if (!gHandled[i]) continue;
        gBefore[i] = before;
        struct sigaction removing {};
        removing.sa_handler = removeTemporary;
        removing.sa_flags = SA_RESTART;
        sigemptyset(&removing.sa_mask);
        ::sigaction(kEndingSignals[i], &removing, nullptr);
    }
}

void disarm() {
    const SignalsHeld held;
    gArmed = 0;
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
        if (gHandled[i]) ::sigaction(kEndingSignals[i], &gBefore[i], nullptr);
}

}  // namespace

std::string whyInFrench(int error) {
    switch (error) {
    case ENOSPC: return "le disque est plein";
    case EDQUOT: return "le quota du disque est atteint";
    case EFBIG: return "le fichier dépasse la taille permise";
    case EROFS: return "le disque est en lecture seule";
    case EACCES:
    case EPERM: return "permission refusée";
    case ENOENT: return "ce fichier ou ce dossier n'existe pas";
    case ENOTDIR: return "un élément du chemin n'est pas un dossier";
    case EISDIR: return "c'est un dossier";
    case ENAMETOOLONG: return "le nom est trop long";
    case ELOOP: return "trop de liens symboliques à suivre";
    case EIO: return "erreur d'entrée-sortie sur le disque";
    case EPIPE: return "le tube est fermé de l'autre côté";
    default: return "erreur du système n° " + std::to_string(error) + " (" + std::strerror(error) + ")";
    }
}

SafeFile::SafeFile(const std::string& path) {
    if (path.empty()) {
        why_ = whyInFrench(ENOENT);
        return;
    }
    // The file a chain of symbolic links ends at; a link to nothing names a
    // new file, as it does for any program that writes through it.
    target_ = path;
    struct stat found {};
    bool exists = false;
    for (int links = 0;; ++links) {
        if (::lstat(target_.c_str(), &found) != 0) {
            if (errno == ENOENT) break;
            why_ = whyInFrench(errno);
            return;
        }
        if (!S_ISLNK(found.st_mode)) {
            exists = true;
            break;
        }
        if (links == kMostLinks) {
            why_ = whyInFrench(ELOOP);
            return;
        }
        std::vector<char> link(static_cast<std::size_t>(found.st_size > 0 ? found.st_size : 4095) + 1);
        const ssize_t length = ::readlink(target_.c_str(), link.data(), link.size());
        if (length < 0) {
            why_ = whyInFrench(errno);
            return;
        }
        const std::string to(link.data(), static_cast<std::size_t>(length));
        target_ = to.front() == '/' ? to : folderOf(target_) + "/" + to;
    }
    if (exists && !S_ISREG(found.st_mode)) {
        why_ = whyNotAFile(found.st_mode);
        return;
    }
    // A file the user may not write is not replaced behind its back, though
    // its folder would let it be: as cp, which writes into it, says so.
    if (exists && ::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) {
        why_ = whyInFrench(errno);
        return;
    }

    folder_ = folderOf(target_);
    {
        const SignalsHeld held;
        for (int attempt = 0; fd_ < 0 && attempt < 100; ++attempt) {
            temporary_ = freshName(folder_, nameOf(target_), attempt);
            fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
            if (fd_ < 0 && errno != EEXIST) {
                why_ = whyNotIn(folder_, errno);
                return;
            }
        }
        if (fd_ < 0) {
            why_ = whyNotIn(folder_, EEXIST);
            return;
        }
        made_ = true;
        arm(temporary_);
    }
    // A file replaced keeps its permissions and, where we may, its owner.
    if (exists) {
        if (::fchmod(fd_, found.st_mode & 07777) != 0) {
            fail(errno);
            return;
        }
        if (::geteuid() == 0) (void)::fchown(fd_, found.st_uid, found.st_gid);
    }
    pending_.reserve(kPending);
}

SafeFile::~SafeFile() { abandon(); }

void SafeFile::abandon() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (made_) {
        ::unlink(temporary_.c_str());
        disarm();
    }
    made_ = false;
    pending_.clear();
}

void SafeFile::fail(int error) {
    abandon();
    if (why_.empty()) why_ = whyInFrench(error);
}

void SafeFile::writeAll(const char* bytes, std::size_t size) {
    for (std::size_t done = 0; fd_ >= 0 && done < size;) {
        const ssize_t n = ::write(fd_, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(errno);
        if (n == 0) return fail(ENOSPC);
        done += static_cast<std::size_t>(n);
    }
}

bool SafeFile::write(std::string_view bytes) {
    if (pending_.size() + bytes.size() > kPending) {
        writeAll(pending_.data(), pending_.size());
        pending_.clear();
    }
    if (bytes.size() >= kPending)
        writeAll(bytes.data(), bytes.size());
    else if (fd_ >= 0)
        pending_.insert(pending_.end(), bytes.begin(), bytes.end());
    return fd_ >= 0;
}

std::string SafeFile::finish() {
    writeAll(pending_.data(), pending_.size());
    pending_.clear();
    if (fd_ < 0) return why_;
    // Some file systems report a full disk only here.
    if (::fsync(fd_) != 0 && errno != EINVAL) {
        fail(errno);
        return why_;
    }
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0 && errno != EINTR)
        fail(errno);
    else if (::rename(temporary_.c_str(), target_.c_str()) != 0)
        fail(errno);
    if (!why_.empty()) return why_;
    made_ = false;
    disarm();
    if (const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
    }
    return {};
}

std::string writeFileSafely(const std::string& path, std::string_view bytes) {
    SafeFile file(path);
    file.write(bytes);
    return file.finish();
}

}  // namespace print
