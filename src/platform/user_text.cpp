/*
 * Names a uid through the reentrant password lookup, and falls back to the bare number.
 */
#include "user_text.h"

#include <pwd.h>
#include <vector>

namespace quorble {

std::string UserText(uid_t uid)
{
    std::vector<char> buffer(4096);
    passwd entry{};
    passwd* found = nullptr;
    const std::string number = "uid " + std::to_string(uid);
    // A missing entry or any lookup error gives the number alone.
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return std::string("user ") + found->pw_name + ", " + number;
    return "user " + number;
}

} // namespace quorble
