#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorble {

using ByteVector = std::vector<std::uint8_t>;

// The directory that holds the running program, without a trailing "/", as
// the kernel names it (/proc/self/exe). Nothing, with the reason in *error,
// where that cannot be read: no other place, least of all the working
// directory, is a safe guess for where to load code from or keep files.
std::optional<std::string> GetProgramDir(std::string* error = nullptr);

// True when something exists at path (a file, or anything else that is there).
bool FileExists(const std::string& path);

// Where the chain of symbolic links that starts at path ends: path itself
// when it is no link. The end need not exist. Links are followed the way
// the kernel follows them, a relative target counting from the link's
// directory, and under the kernel's rule for shared folders
// (fs.protected_symlinks), whatever the system sets: a link in a sticky
// folder that every user may write to (as /tmp) is followed only when it
// belongs to this process's user or to the folder's owner. Nothing, with
// the reason in *error, for a link that fails the rule (the reason names
// its owner), a chain too long, or a link that cannot be read.
std::optional<std::string> FollowLinks(const std::string& path, std::string* error = nullptr);

// The whole content of the regular file at path (symbolic links to one are
// followed as FollowLinks follows them), or nothing with the reason in
// *error. Anything else at path (a directory, named pipe, device or socket)
// is refused at once without being read, so a pipe with no writer never
// blocks the caller.
std::optional<ByteVector> ReadFileBytes(const std::string& path, std::string* error = nullptr);

// Files are read from their start in blocks of this many bytes.
inline constexpr std::size_t FileReadBlock = 16 * 1024;

// The first lines of a file that a reader wants: how a line ends, how many
// lines, and how many bytes they may take in all, line ends included.
struct LeadingLines {
    std::string_view lineEnd; // not empty
    std::size_t count;
    std::size_t maxBytes;
};

// The start of the regular file at path up to and including its
// wanted.count-th line end, or all of it when it has fewer lines; anything
// else at path is refused as ReadFileBytes refuses it. A file whose wanted
// lines (or, with fewer lines, the whole file) take more than
// wanted.maxBytes is refused too, with nothing returned and the reason in
// *error; no more than wanted.maxBytes + 1 bytes are ever read.
std::optional<ByteVector> ReadLeadingLines(const std::string& path, const LeadingLines& wanted,
                                           std::string* error = nullptr);

// Replaces the whole content of the file at path. On failure *error holds
// the reason, and the old file is left as it was, unless a rewrite in place
// (below) failed after it had begun to write.
//
// - Symbolic links at path are followed as FollowLinks follows them to the
//   file they name (which is created when it does not exist yet); the links
//   stay as they are. A link that FollowLinks will not follow is not
//   written through.
// - The bytes go to a temporary file beside the real file, which is flushed
//   and renamed over it; the directory is flushed after the rename. So an
//   interrupted or failed write never leaves a torn file behind.
// - The file keeps its permission bits, and its owner and group as far as
//   the saver may give them: root keeps both, a member of the file's group
//   keeps the group; otherwise the saver's own stand in. The temporary is
//   never more open than the file it replaces. A new file gets the mode any
//   new file gets there (0666 less the umask) and the saver's owner and
//   group.
// - An existing file that this process may not write (as the kernel judges
//   an open for writing) is not replaced, nor one that grants no one write
//   permission, even to root, nor something that is not a regular file at
//   the real path.
// - Where the saver may write the existing file but lacks the permission to
//   create the temporary beside it or to rename it over the file (a folder
//   of root's holding a file every player may write; another user's file in
//   a sticky folder), the file is rewritten in place instead: opened without
//   following a link, checked to be the same regular file, locked against
//   other saves, the room it grows by reserved first, then written from its
//   start, cut to the new length and flushed. Its owner, group, mode and
//   links stay as they are. A full disk fails before anything is written;
//   but a save killed, or a disk failing, in the middle leaves the file
//   torn.
// - Temporaries that an earlier, killed write left beside the file are
//   removed first (see RemoveSaveLeftovers).
bool WriteFileBytes(const std::string& path, const ByteVector& bytes, std::string* error = nullptr);

// Temporary files of WriteFileBytes for a file named NAME are called
// ".NAME" + SaveTemporaryTag + six letters or digits, in NAME's directory.
inline constexpr std::string_view SaveTemporaryTag = ".quorble-save-";
inline constexpr std::size_t SaveTemporaryRandomLength = 6;

// Removes the temporaries that a write of the file at path (following a
// symbolic link as WriteFileBytes does) left behind when it was killed: only
// regular files whose name has exactly the form above, and none that a write
// still in progress holds. Nothing else is touched; failures are ignored.
void RemoveSaveLeftovers(const std::string& path);

} // namespace quorble
