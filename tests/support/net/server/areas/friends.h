// Which game account each Facebook id belongs to: `server.State<FacebookAccounts>()`. A test fills it for the
// friends that its scripted Facebook lists.
#pragma once

#include <map>
#include <string>

namespace velmor::server {

struct FacebookAccounts {
  std::map<std::string, int> UidsByFacebookId;
};

}  // namespace velmor::server
