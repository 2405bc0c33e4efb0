#pragma once
#include <functional>
#include <sys/types.h>
#include <vector>

namespace quorble::test {

// Who a child process runs as: a user, its group and its supplementary
// groups. Made-up numbers serve: no entry in /etc/passwd is needed.
struct User {
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> groups;
};

// Makes this process `user` (which takes root), for a child about to run
// something as that user. Tells whether it worked.
bool Become(const User& user);

// Runs work in a child process that has become `user` (which takes root)
// and tells whether it became that user and work returned true. The child
// ends with _exit, so nothing of the test program's own (its results, its
// exit handlers) runs there, and an alarm ends it should it ever hang.
bool RunAs(const User& user, const std::function<bool()>& work);

// Runs work without root's power to ignore permissions: as `standIn` (see
// RunAs) when this process is root, or else right here.
bool RunWithoutRoot(const User& standIn, const std::function<bool()>& work);

} // namespace quorble::test
