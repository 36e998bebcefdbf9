#pragma once

#include <optional>

#include "install/folder_tree.h"
#include "install/unique_handle.h"

// The installed program, held open unchanged (read sharing only) with every
// folder on its way, from the moment it was written until the Finish button
// has started it: the program started is the one the wizard extracted, with
// the wizard's rights. Empty until an installation has finished.
struct InstalledProgram {
  std::optional<FolderTree> folders;
  UniqueHandle program;

  bool held() const { return program.valid(); }
};
