#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "location/shell32_functions.h"

// The program's shell and hashing conveniences. No base and no data: an object
// is its dispatch table alone, whose order is fixed by the declarations below.
// Texts are GBK; "" stands for a cancelled chooser or a failed step.
class ShellHelper {
 public:
  ShellHelper() = default;
  virtual ~ShellHelper();

  // A new object of the same class; with no state it behaves as this one.
  virtual std::unique_ptr<ShellHelper> Clone() const;

  // The classic chooser: folders only, tree from the desktop, no callback.
  // Title "请选择目录" when none is given; the path as the shell wrote it.
  virtual std::string BrowseForFolder(std::optional<std::string> title = std::nullopt,
                                      HWND ownerWindow = nullptr);

  // Opens a shell folder window on the item's parent with the item selected;
  // a path the shell cannot turn into an item opens nothing.
  virtual void OpenFolderAndSelect(const std::string& path);

  // The chooser with options (defaults when not given: "请选择一个文件夹",
  // no files, no edit box, new dialog style), pre-selecting initialPath
  // through BrowseInitialPath. The chosen path trimmed of spaces.
  virtual std::string BrowseForFolderEx(std::optional<std::string> title, std::optional<bool> includeFiles,
                                        const std::string& initialPath, std::optional<bool> showEditBox,
                                        std::optional<bool> newDialogStyle);

  // MD5 as 32 upper-case hex digits; shortForm keeps characters 9..24;
  // lowerCase turns the letters small. Goes through HashText of this object.
  virtual std::string Md5Text(const std::vector<std::uint8_t>& data, bool shortForm = false,
                              bool lowerCase = false);

  // CryptoAPI hash of the data as upper-case hex, two digits per byte the
  // algorithm produced; "" when hashLength is too small or any step fails.
  virtual std::string HashText(const std::vector<std::uint8_t>& data, std::uint32_t algorithmId,
                               std::int32_t hashLength);

 protected:
  ShellHelper(const ShellHelper&) = default;
  ShellHelper& operator=(const ShellHelper&) = default;
};

// The classic chooser and OpenFolderAndSelect over a given set of shell
// functions; ShellHelper passes the system's, tests their own.
std::string ChooseFolderClassic(const Shell32Functions& shell, const std::optional<std::string>& title,
                                HWND ownerWindow);
void OpenFolderAndSelectItem(const Shell32Functions& shell, const std::string& path);
