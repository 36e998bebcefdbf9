#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "location/shell32_functions.h"

// The folder the chooser pre-selects; every BrowseForFolderEx call replaces it.
// Used on the window thread only; the exit clean-up releases it.
std::string& BrowseInitialPath();
void ReleaseBrowseInitialPath();

// The chooser's callback: once the dialog is up, selects BrowseInitialPath
// (the dialog keeps its own selection when that is empty). Returns 1 always.
int CALLBACK BrowseCallback(HWND dialog, UINT message, LPARAM parameter, LPARAM data);

// What BrowseForFolderEx shows, with the defaults for options not given.
struct BrowseOptions {
  std::string title;
  UINT flags;
};
BrowseOptions ResolveBrowseOptions(const std::optional<std::string>& title, std::optional<bool> includeFiles,
                                   std::optional<bool> showEditBox, std::optional<bool> newDialogStyle);

// The chooser's path buffer up to its NUL, without ASCII spaces or GBK
// ideographic spaces (A1 A1) on either side.
std::string TrimChooserPath(const char* buffer);

// BrowseForFolderEx over a given set of shell functions (ShellHelper passes
// the system's): replaces BrowseInitialPath, opens the dialog and returns
// the chosen path trimmed.
std::string ChooseFolder(const Shell32Functions& shell, const BrowseOptions& options,
                         const std::string& initialPath);
