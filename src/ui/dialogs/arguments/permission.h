// What the dialog that explains a permission is opened with.
#pragma once

#include <string>

namespace velmor {

struct AndroidPermissionGrantDialogArgument {
  std::string Comment;
  std::string Reason;
  std::string Alternative;
};

}  // namespace velmor
