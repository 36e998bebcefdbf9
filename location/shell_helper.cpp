/*
 * The ShellHelper methods here pass the process-wide Shell32() table to ChooseFolderClassic and
 * OpenFolderAndSelectItem, which work on any table. Each first checks the pointers it needs and
 * quietly does nothing, or returns "", when one is missing. The shell's item list is held in an
 * ItemIdList, so it is freed on every return path.
 */
#include "location/shell_helper.h"
#include "ui/user_texts.h"

ShellHelper::~ShellHelper() = default;

// ShellHelper has no data, so a new default object is an exact copy.
std::unique_ptr<ShellHelper> ShellHelper::Clone() const { return std::make_unique<ShellHelper>(); }

std::string ShellHelper::BrowseForFolder(std::optional<std::string> title, HWND ownerWindow) {
  return ChooseFolderClassic(Shell32(), title, ownerWindow);
}

void ShellHelper::OpenFolderAndSelect(const std::string& path) { OpenFolderAndSelectItem(Shell32(), path); }

std::string ChooseFolderClassic(const Shell32Functions& shell, const std::optional<std::string>& title,
                                HWND ownerWindow) {
  if (!shell.SHBrowseForFolderA || !shell.SHGetPathFromIDListA) return {};
  const std::string instruction = title.value_or(texts::kBrowseClickTitle);
  BROWSEINFOA info{};
  info.hwndOwner = ownerWindow;
  info.lpszTitle = instruction.c_str();
  // A cancelled chooser gives a null list, which the check below turns into "".
  const ItemIdList chosen(shell, shell.SHBrowseForFolderA(&info));
  if (!chosen) return {};
  char path[MAX_PATH] = {};
  // The result is ignored; path was zeroed beforehand, so a failed conversion returns "".
  shell.SHGetPathFromIDListA(chosen.get(), path);
  return path;
}

void OpenFolderAndSelectItem(const Shell32Functions& shell, const std::string& path) {
  if (!shell.ILCreateFromPathA || !shell.SHOpenFolderAndSelectItems) return;
  const ItemIdList item(shell, shell.ILCreateFromPathA(path.c_str()));
  if (item) shell.SHOpenFolderAndSelectItems(item.get(), 0, nullptr, 0);
}
