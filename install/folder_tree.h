#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "install/install_failure.h"
#include "install/unique_handle.h"

// A folder that the installation writes into, held open from the moment it
// was checked: without delete sharing, so no other program can rename,
// delete or replace it while the installation goes on, and a path checked
// once keeps naming the same folder.
struct HeldFolder {
  std::string path;        // ANSI path, no trailing backslash but for a drive root
  std::wstring finalPath;  // what the system resolves it to
  UniqueHandle handle;
};

// The install folder and the folders below it that the installation makes
// or reuses. No link at or below the install folder is ever followed: the
// install folder must carry no reparse attribute, and every folder inside it
// must be a plain folder whose final path is its parent's plus its own name.
// The install folder's own parents are the user's choice and may be links.
class FolderTree {
 public:
  // Opens an existing folder as the root (a trailing backslash, or two after
  // a drive root, is fine). Fails with Link when the folder itself is a link.
  static Result<FolderTree> OpenRoot(const std::string& folder);

  const HeldFolder& root() const { return root_; }

  // The folder below the root named by `components`, each level opened and
  // checked once and then held; missing levels are created when `create`.
  Result<const HeldFolder*> Folder(const std::vector<std::string>& components, bool create);

 private:
  explicit FolderTree(HeldFolder root) : root_(std::move(root)) {}

  HeldFolder root_;
  std::map<std::string, HeldFolder> below_;  // by the components joined with '\\'
};
