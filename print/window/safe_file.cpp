#include "print/window/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

namespace print {

namespace {

constexpr int kMostLinks = 40;  // as the kernel follows them

std::string quoted(const std::string& s) { return "« " + s + " »"; }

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
    case EPERM: return "permission refusée dans le dossier " + quoted(folder);
    case ENOENT: return "le dossier " + quoted(folder) + " n'existe pas";
    case ENOTDIR: return quoted(folder) + " n'est pas un dossier";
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

std::string writeFileSafely(const std::string& path, std::string_view bytes) {
    if (path.empty()) return whyInFrench(ENOENT);
    // The file a chain of symbolic links ends at; a link to nothing names a
    // new file, as it does for any program that writes through it.
    std::string target = path;
    struct stat found {};
    bool exists = false;
    for (int links = 0;; ++links) {
        if (::lstat(target.c_str(), &found) != 0) {
            if (errno == ENOENT) break;
            return whyInFrench(errno);
        }
        if (!S_ISLNK(found.st_mode)) {
            exists = true;
            break;
        }
        if (links == kMostLinks) return whyInFrench(ELOOP);
        std::vector<char> link(static_cast<std::size_t>(found.st_size > 0 ? found.st_size : 4095) + 1);
        const ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
        if (length < 0) return whyInFrench(errno);
        const std::string to(link.data(), static_cast<std::size_t>(length));
        target = to.front() == '/' ? to : folderOf(target) + "/" + to;
    }
    if (exists && !S_ISREG(found.st_mode)) return whyNotAFile(found.st_mode);

    const std::string folder = folderOf(target);
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = freshName(folder, nameOf(target), attempt);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno != EEXIST) return whyNotIn(folder, errno);
    }
    if (fd < 0) return whyNotIn(folder, EEXIST);

    const auto fail = [&](int error) {
        if (fd >= 0) ::close(fd);
        ::unlink(temporary.c_str());
        return whyInFrench(error);
    };
    // A file replaced keeps its permissions and, where we may, its owner.
    if (exists) {
        if (::fchmod(fd, found.st_mode & 07777) != 0) return fail(errno);
        if (::geteuid() == 0) (void)::fchown(fd, found.st_uid, found.st_gid);
    }
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(errno);
        if (n == 0) return fail(ENOSPC);
        done += static_cast<std::size_t>(n);
    }
    // Some file systems report a full disk only here.
    if (::fsync(fd) != 0 && errno != EINVAL) return fail(errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0 && errno != EINTR) return fail(errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0) return fail(errno);
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
    }
    return {};
}

}  // namespace print
