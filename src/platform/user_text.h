#pragma once
#include <string>
#include <sys/types.h>

namespace quorble {

// Who a user is, for messages: "user NAME, uid N" where the system knows a
// name for the number, else "user uid N".
std::string UserText(uid_t uid);

} // namespace quorble
