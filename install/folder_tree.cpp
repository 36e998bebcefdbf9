#include "install/folder_tree.h"

#include "install/gbk_text.h"
#include "install/handle_facts.h"

namespace {

constexpr DWORD kFolderAccess = FILE_LIST_DIRECTORY | FILE_TRAVERSE | FILE_READ_ATTRIBUTES | SYNCHRONIZE;

// The absolute folder path without trailing backslashes; "D:\" stays a root.
std::string NormalFolderPath(const std::string& folder) {
  char full[MAX_PATH * 2] = "";
  const DWORD length = GetFullPathNameA(folder.c_str(), sizeof full, full, nullptr);
  std::string path = (length > 0 && length < sizeof full) ? std::string(full, length) : folder;
  while (path.size() > 1 && gbk::EndsWithBackslash(path)) path.pop_back();
  if (path.size() == 2 && path[1] == ':') path += '\\';
  return path;
}

bool IsMissing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

// The held folder's facts checked: a folder, and the object of that name itself.
Status CheckHeldFolder(const HeldFolder& folder, const std::wstring& expectedFinal) {
  if (!IsPlainObjectAt(folder.handle.get(), folder.path, expectedFinal)) return Failure{FailureKind::Link};
  const std::optional<HandleFacts> facts = FactsOf(folder.handle.get());
  if (!facts) return LastErrorFailure(FailureKind::FolderUnusable);
  if (!facts->IsFolder()) return Failure{FailureKind::NameTaken};
  return {};
}

// Opens `path` as a folder to hold: list and traverse, read and write sharing
// but no delete sharing; a link is opened itself rather than its target,
// where the system allows.
UniqueHandle OpenFolderHandle(const std::string& path) {
  return UniqueHandle(CreateFileA(path.c_str(), kFolderAccess, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
}

}  // namespace

Result<FolderTree> FolderTree::OpenRoot(const std::string& folder) {
  if (folder.empty()) return Failure{FailureKind::MissingArgument};
  HeldFolder root;
  root.path = NormalFolderPath(folder);
  root.handle = OpenFolderHandle(root.path);
  if (!root.handle) return LastErrorFailure(FailureKind::FolderUnusable);
  const std::optional<std::wstring> final = FinalPath(root.handle.get());
  if (!final) return LastErrorFailure(FailureKind::FolderUnusable);
  root.finalPath = *final;
  // The root's final path is what the folders below are measured against.
  // It may differ from its name without any link (a drive mapped into a
  // folder, the system folder of a 32-bit program on 64-bit Windows), so the
  // root itself is judged by its reparse attribute alone, on the handle
  // (Windows) and on the name (Wine).
  if (Status checked = CheckHeldFolder(root, root.finalPath); !checked) return checked.failure();
  return FolderTree(std::move(root));
}

Result<const HeldFolder*> FolderTree::Folder(const std::vector<std::string>& components, bool create) {
  const HeldFolder* at = &root_;
  std::string key;
  for (const std::string& name : components) {
    key = JoinPath(key, name);
    if (const auto found = below_.find(key); found != below_.end()) {
      at = &found->second;
      continue;
    }
    HeldFolder child;
    child.path = JoinPath(at->path, name);
    child.handle = OpenFolderHandle(child.path);
    if (!child.handle && create && IsMissing(GetLastError())) {
      // Creation by name cannot follow a link at that name: it fails when anything is there.
      if (!CreateDirectoryA(child.path.c_str(), nullptr)) {
        return LastErrorFailure(GetLastError() == ERROR_ALREADY_EXISTS ? FailureKind::Link
                                                                       : FailureKind::FolderUnusable);
      }
      child.handle = OpenFolderHandle(child.path);
    }
    if (!child.handle) {
      const DWORD error = GetLastError();
      return Failure{IsMissing(error) ? FailureKind::FolderMissing : FailureKind::FolderUnusable, error};
    }
    const std::wstring expected = JoinPath(at->finalPath, name);
    if (Status checked = CheckHeldFolder(child, expected); !checked) return checked.failure();
    child.finalPath = expected;
    at = &below_.emplace(key, std::move(child)).first->second;
  }
  return at;
}
