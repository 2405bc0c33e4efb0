#include "files.h"

#include "user_text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorble {

namespace fs = std::filesystem;

namespace {

void SetError(std::string* error, const std::string& what)
{
    if (error)
        *error = what;
}

std::string Reason(const std::string& what, const std::string& path)
{
    return what + " " + path + ": " + std::strerror(errno);
}

// What a file that is not a regular one is, for messages.
const char* KindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a directory";
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a regular file";
}

std::string NotRegular(const std::string& what, const std::string& path, mode_t mode)
{
    return what + " " + path + ": it is " + KindOf(mode) + ", not a regular file";
}

std::string DirectoryOf(const fs::path& file)
{
    return file.has_parent_path() ? file.parent_path().string() : ".";
}

// Why this user may not follow the link at `link`, whose own status is
// `status`, or nothing when it may. This is the rule the kernel keeps where
// fs.protected_symlinks is on: in a sticky folder that every user may write
// to (as /tmp), a link is followed only by its owner, or when it belongs to
// the folder's owner. So no one can plant a link there that leads another
// user's save to a file of that user's own. The game reads its links itself
// (FollowLinks), past the kernel's guard, so it keeps the rule itself.
std::optional<std::string> WhyNotFollowed(const fs::path& link, const struct stat& status)
{
    if (status.st_uid == ::geteuid())
        return std::nullopt;
    struct stat folder;
    if (::stat(DirectoryOf(link).c_str(), &folder) != 0)
        return Reason("cannot follow the link", link.string());
    constexpr mode_t Shared = S_ISVTX | S_IWOTH;
    if ((folder.st_mode & Shared) != Shared || folder.st_uid == status.st_uid)
        return std::nullopt;
    return "will not follow the link " + link.string() + ": it belongs to someone else (" +
           UserText(status.st_uid) + ") and lies in a sticky folder that every user may write to";
}

std::string TemporaryPrefix(const fs::path& file)
{
    return "." + file.filename().string() + std::string(SaveTemporaryTag);
}

bool IsTemporaryName(std::string_view name, std::string_view prefix)
{
    if (name.size() != prefix.size() + SaveTemporaryRandomLength || name.substr(0, prefix.size()) != prefix)
        return false;
    for (char c : name.substr(prefix.size()))
        if (!(('0' <= c && c <= '9') || ('A' <= c && c <= 'Z') || ('a' <= c && c <= 'z')))
            return false;
    return true;
}

std::string RandomTemporaryPart()
{
    static constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, Alphabet.size() - 1);
    std::string part;
    for (std::size_t i = 0; i < SaveTemporaryRandomLength; ++i)
        part += Alphabet[pick(device)];
    return part;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Removes one leftover in dir unless it is no regular file or a write holds
// it. A write holds its temporary locked from creation to rename, and the
// lock ends with the process, so a leftover of a killed write is free.
void RemoveIfLeftOver(int dir, const char* name)
{
    struct stat named;
    if (::fstatat(dir, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode))
        return; // nothing else is even opened
    const int fd = ::openat(dir, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    // A shared lock is enough to learn that no write holds the file; the
    // name must still be the file that was locked when it is removed.
    struct stat opened;
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_SH | LOCK_NB) == 0 &&
        ::fstatat(dir, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(opened, named))
        ::unlinkat(dir, name, 0);
    ::close(fd);
}

void RemoveLeftoversBeside(const fs::path& file)
{
    DIR* dir = ::opendir(DirectoryOf(file).c_str());
    if (!dir)
        return;
    const std::string prefix = TemporaryPrefix(file);
    while (const dirent* entry = ::readdir(dir))
        if (IsTemporaryName(entry->d_name, prefix))
            RemoveIfLeftOver(::dirfd(dir), entry->d_name);
    ::closedir(dir);
}

// A temporary being written: its open, locked descriptor and its path.
struct Temporary {
    int fd = -1;
    std::string path;
};

// Creates a new temporary beside file with the given mode (less the umask)
// and locks it for the write. A temporary that lost its name before the lock
// was taken (another game removing leftovers) is given up for a new one.
// On failure errno tells why.
std::optional<Temporary> CreateTemporary(const fs::path& file, mode_t mode, std::string* error)
{
    const std::string stem = DirectoryOf(file) + "/" + TemporaryPrefix(file);
    for (int attempt = 0; attempt < 100; ++attempt) {
        Temporary temp{-1, stem + RandomTemporaryPart()};
        temp.fd = ::open(temp.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (temp.fd < 0 && errno == EEXIST)
            continue;
        if (temp.fd < 0) {
            const int failure = errno;
            SetError(error, Reason("cannot create a temporary file beside", file.string()));
            errno = failure;
            return std::nullopt;
        }
        // Where the file system has no locks the write goes on unguarded;
        // no leftover can be locked and removed there either.
        ::flock(temp.fd, LOCK_EX);
        struct stat opened, named;
        if (::fstat(temp.fd, &opened) == 0 && ::lstat(temp.path.c_str(), &named) == 0 && SameFile(opened, named))
            return temp;
        ::close(temp.fd); // removed before it was locked: take another name
    }
    SetError(error, "cannot create a temporary file beside " + file.string() + ": no free name");
    return std::nullopt;
}

// Writes all of bytes from the start of the file.
bool WriteAll(int fd, const ByteVector& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd, bytes.data() + written, bytes.size() - written, static_cast<off_t>(written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// A file that this process may not write is not replaced: the rename needs
// only the directory's permission, so without this a file made read-only
// would be replaced all the same. The kernel judges it as it judges an open
// for writing; and since that lets root write any file, a file that grants
// no one write permission at all (chmod a-w) is refused on its bits too.
// Root may still replace a file that some user may write.
bool MayReplace(const fs::path& file, mode_t mode, std::string* error)
{
    if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0) {
        if (errno == EACCES)
            SetError(error, "cannot replace " + file.string() + ": it is read-only for this user");
        else
            SetError(error, Reason("cannot replace", file.string()));
        return false;
    }
    if ((mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        SetError(error, "cannot replace " + file.string() + ": it is read-only for every user");
        return false;
    }
    return true;
}

// Gives the temporary the owner and group of the file it replaces, as far
// as the saver may: root gives both, a member of the file's group the group
// alone, anyone else neither (the temporary stays the saver's). The
// permission bits come last, since a change of owner by a user who is not
// root may clear set-id bits. All of it is best effort: some file systems
// keep no owners or modes.
void TakeOwnerAndMode(int fd, const struct stat& old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    ::fchmod(fd, old.st_mode & 0777);
}

// Makes a rename in the directory survive a crash. Only a failed flush
// counts: a directory that may be written but not opened for reading cannot
// be flushed at all, and a file system that cannot flush a directory
// (EINVAL) keeps its renames anyway.
bool FlushDirectoryOf(const fs::path& file)
{
    const int fd = ::open(DirectoryOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return true;
    const bool flushed = ::fsync(fd) == 0 || errno == EINVAL;
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return flushed;
}

// Opens `file`, which must be no link, for `access` and tells what was
// opened in *st; or gives -1 with errno set. O_NOFOLLOW refuses a link put
// in the file's place after the links leading to it were followed, so the
// file opened is the one they led to. O_NONBLOCK keeps the open of a named
// pipe from waiting for the other end; it is taken off a regular file.
int OpenWithoutFollowing(const std::string& file, int access, struct stat& st)
{
    const int fd = ::open(file.c_str(), access | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::fstat(fd, &st) != 0) {
        const int failure = errno;
        ::close(fd);
        errno = failure;
        return -1;
    }
    if (S_ISREG(st.st_mode))
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Opens the regular file at path for reading, following links as
// FollowLinks does, and tells what it is in *st, or gives -1 with the reason
// in *error. Anything else is refused by name first, so that no device is
// even opened; then again on what was opened, in case the name changed in
// between.
int OpenRegularFile(const std::string& path, struct stat& st, std::string* error)
{
    const std::optional<std::string> file = FollowLinks(path, error);
    if (!file)
        return -1;
    if (::lstat(file->c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        SetError(error, NotRegular("cannot read", path, st.st_mode));
        return -1;
    }
    const int fd = OpenWithoutFollowing(*file, O_RDONLY, st);
    if (fd < 0) {
        SetError(error, Reason("cannot open", path));
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        SetError(error, NotRegular("cannot read", path, st.st_mode));
        ::close(fd);
        return -1;
    }
    return fd;
}

// Finds where the first lines of a file end in its bytes as they come in,
// a block at a time. A line end split between two blocks counts as well.
class LineEndSearch {
public:
    explicit LineEndSearch(const LeadingLines& wanted) : wanted_(wanted) {}

    // The length of the wanted lines with their line ends, once `bytes`
    // (all that has been read so far) holds them all.
    std::optional<std::size_t> EndIn(const ByteVector& bytes)
    {
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        for (; found_ < wanted_.count; ++found_) {
            const std::size_t at = text.find(wanted_.lineEnd, from_);
            if (at == std::string_view::npos) {
                // The start of a line end may be at the very end: it is
                // looked at again once the next block is there.
                from_ = std::max(from_, text.size() - std::min(text.size(), wanted_.lineEnd.size() - 1));
                return std::nullopt;
            }
            from_ = at + wanted_.lineEnd.size();
        }
        return from_;
    }

private:
    LeadingLines wanted_;
    std::size_t found_ = 0;
    std::size_t from_ = 0;
};

// Appends the next block of fd to bytes, taking them at most one byte past
// maxBytes: enough to tell that the bound is passed. Gives the count read,
// 0 at the end of the file, or -1 on an error.
ssize_t ReadBlock(int fd, ByteVector& bytes, std::size_t maxBytes)
{
    std::uint8_t block[FileReadBlock];
    const std::size_t room = maxBytes - bytes.size();
    const std::size_t wanted = room < sizeof block ? room + 1 : sizeof block;
    ssize_t n;
    do
        n = ::read(fd, block, wanted);
    while (n < 0 && errno == EINTR);
    if (n > 0)
        bytes.insert(bytes.end(), block, block + n);
    return n;
}

std::string SizeText(std::size_t bytes)
{
    constexpr std::size_t MiB = 1024 * 1024;
    return bytes > 0 && bytes % MiB == 0 ? std::to_string(bytes / MiB) + " MiB" : std::to_string(bytes) + " bytes";
}

// The regular file at path from its start: all of it, or up to the end of
// its wanted leading lines within their bound.
std::optional<ByteVector> ReadFromStart(const std::string& path, const std::optional<LeadingLines>& wanted,
                                        std::string* error)
{
    struct stat st;
    const int fd = OpenRegularFile(path, st, error);
    if (fd < 0)
        return std::nullopt;
    const std::size_t maxBytes = wanted ? wanted->maxBytes : std::numeric_limits<std::size_t>::max();
    std::optional<LineEndSearch> search;
    if (wanted)
        search.emplace(*wanted);

    // Room for all that can be read at once spares the copies of a growing
    // buffer; the pages that are not read into are never touched.
    ByteVector bytes;
    const auto size = static_cast<std::uintmax_t>(st.st_size);
    bytes.reserve(size > maxBytes ? maxBytes + 1 : size);
    for (;;) {
        if (const std::optional<std::size_t> end = search ? search->EndIn(bytes) : std::nullopt) {
            bytes.resize(*end);
            break;
        }
        if (bytes.size() > maxBytes)
            break;
        const ssize_t n = ReadBlock(fd, bytes, maxBytes);
        if (n < 0) {
            SetError(error, Reason("cannot read", path));
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
    }
    ::close(fd);
    if (bytes.size() > maxBytes) {
        SetError(error, "cannot read " + path + ": its first " + std::to_string(wanted->count) +
                            " lines take more than " + SizeText(maxBytes));
        return std::nullopt;
    }
    return bytes;
}

// How a replacement through a temporary beside the file ended. NotPermitted:
// the saver may not create a file beside it or rename one over it.
enum class Replacement { Done, NotPermitted, Failed };

Replacement FailureOf(int error)
{
    return error == EACCES || error == EPERM ? Replacement::NotPermitted : Replacement::Failed;
}

// Replaces file (whose status is *old, or which is new when old is null) by
// a temporary beside it that holds bytes and is renamed over it.
Replacement ReplaceThroughTemporary(const fs::path& file, const struct stat* old, const ByteVector& bytes,
                                    std::string* error)
{
    // The temporary of an existing file is created open to the saver alone,
    // and no more than the file is to its owner; it takes the file's owner
    // and group and only then its bits. So it is never more open than the
    // file it replaces. A new file gets 0666 less the umask (or what a
    // default ACL of the directory says).
    std::optional<Temporary> temp = CreateTemporary(file, old ? old->st_mode & 0600 : 0666, error);
    if (!temp)
        return FailureOf(errno);
    auto fail = [&](const std::string& what, Replacement outcome) {
        SetError(error, Reason(what, file.string()));
        ::unlink(temp->path.c_str());
        ::close(temp->fd);
        return outcome;
    };
    if (!WriteAll(temp->fd, bytes))
        return fail("cannot write", Replacement::Failed);
    if (old)
        TakeOwnerAndMode(temp->fd, *old);
    if (::fsync(temp->fd) != 0)
        return fail("cannot flush", Replacement::Failed);
    if (::rename(temp->path.c_str(), file.c_str()) != 0)
        return fail("cannot replace", FailureOf(errno));
    // The lock on the temporary is held up to here, through the rename. The
    // data is flushed, so closing can no longer lose any of it.
    ::close(temp->fd);
    if (!FlushDirectoryOf(file)) {
        SetError(error, Reason("cannot flush the directory of", file.string()));
        return Replacement::Failed;
    }
    return Replacement::Done;
}

// Makes room on the disk for a file of `length` bytes that now has
// `current`, or gives the error number. Only what is added is reserved: the
// rest of the file has its blocks already, and where the file system cannot
// reserve, the C library's stand-in reads back the bytes inside the file,
// which a descriptor opened for writing alone cannot.
int ReserveRoom(int fd, off_t current, std::size_t length)
{
    const auto wanted = static_cast<off_t>(length);
    return wanted > current ? ::posix_fallocate(fd, current, wanted - current) : 0;
}

// Rewrites the existing regular file in place, for a saver who may write it
// but may not create a temporary beside it or rename one over it (a shared
// install in a folder of root's; another user's file in a sticky folder).
// The file keeps its inode, so its owner, group, mode and links stay as
// they are. It is opened without following a link, and only when it is
// still the file that was judged (`judged`); it is locked, so that two
// games saving at once write one after the other; and the room it grows by
// is reserved before any byte is written, so that a full disk changes
// nothing. Unlike a rename this is no single step: a save killed halfway,
// or a disk failing halfway, leaves the file torn.
bool RewriteInPlace(const fs::path& file, const struct stat& judged, const ByteVector& bytes, std::string* error)
{
    struct stat opened;
    const int fd = OpenWithoutFollowing(file.string(), O_WRONLY, opened);
    if (fd < 0) {
        SetError(error, Reason("cannot open", file.string()));
        return false;
    }
    auto fail = [&](const std::string& why) {
        SetError(error, why);
        ::close(fd);
        return false;
    };
    if (!S_ISREG(opened.st_mode) || !SameFile(opened, judged))
        return fail("cannot replace " + file.string() + ": it was exchanged while it was being saved");
    // Where the file system has no locks the write goes on unguarded.
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    struct stat locked;
    if (::fstat(fd, &locked) != 0)
        return fail(Reason("cannot examine", file.string()));
    if (const int reserved = ReserveRoom(fd, locked.st_size, bytes.size()); reserved != 0)
        return fail("cannot make room for " + file.string() + ": " + std::strerror(reserved));
    if (!WriteAll(fd, bytes))
        return fail(Reason("cannot write", file.string()));
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
        return fail(Reason("cannot cut to its new length", file.string()));
    if (::fsync(fd) != 0)
        return fail(Reason("cannot flush", file.string()));
    ::close(fd); // the lock ends here
    return true;
}

} // namespace

std::optional<std::string> GetProgramDir(std::string* error)
{
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) {
        SetError(error, "cannot read /proc/self/exe: " + ec.message());
        return std::nullopt;
    }
    return exe.parent_path().string();
}

bool FileExists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

std::optional<std::string> FollowLinks(const std::string& path, std::string* error)
{
    constexpr int MaxLinks = 40; // as the kernel allows
    fs::path current = path;
    for (int links = 0; links <= MaxLinks; ++links) {
        struct stat st;
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current.string();
        if (const std::optional<std::string> why = WhyNotFollowed(current, st)) {
            SetError(error, *why);
            return std::nullopt;
        }
        std::error_code ec;
        const fs::path target = fs::read_symlink(current, ec);
        if (ec) {
            SetError(error, "cannot follow the link " + current.string() + ": " + ec.message());
            return std::nullopt;
        }
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    SetError(error, "cannot follow the link " + path + ": too many links in a row");
    return std::nullopt;
}

std::optional<ByteVector> ReadFileBytes(const std::string& path, std::string* error)
{
    return ReadFromStart(path, std::nullopt, error);
}

std::optional<ByteVector> ReadLeadingLines(const std::string& path, const LeadingLines& wanted, std::string* error)
{
    return ReadFromStart(path, wanted, error);
}

void RemoveSaveLeftovers(const std::string& path)
{
    if (const std::optional<std::string> file = FollowLinks(path, nullptr))
        RemoveLeftoversBeside(*file);
}

bool WriteFileBytes(const std::string& path, const ByteVector& bytes, std::string* error)
{
    const std::optional<std::string> followed = FollowLinks(path, error);
    if (!followed)
        return false;
    const fs::path file = *followed;

    struct stat old {};
    const bool exists = ::lstat(file.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        SetError(error, NotRegular("cannot replace", file.string(), old.st_mode));
        return false;
    }
    if (exists && !MayReplace(file, old.st_mode, error))
        return false;
    RemoveLeftoversBeside(file);

    const Replacement replacement = ReplaceThroughTemporary(file, exists ? &old : nullptr, bytes, error);
    if (replacement == Replacement::NotPermitted && exists)
        return RewriteInPlace(file, old, bytes, error);
    return replacement == Replacement::Done;
}

} // namespace quorble
