/*
 * Tests the folder dialog and folder opening helpers against a Shell32Functions table whose fakes
 * record into one global FakeShell and answer from it. The tests check what goes into BROWSEINFOA,
 * how the chosen path is trimmed or left as it is, and that each ID list returned is freed. The
 * last test checks that the real table points into the system folder's shell32.dll.
 */
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <cstring>

#include "location/browse_for_folder.h"
#include "location/shell32_functions.h"
#include "location/shell_helper.h"

namespace {

// Shell stand-ins: they note what they were given and answer from a script.
struct FakeShell {
  PIDLIST_ABSOLUTE chosen = nullptr;  // what the dialog returns
  const char* path = nullptr;         // written by SHGetPathFromIDListA; nullptr: fails, writes nothing
  // A copy of the BROWSEINFOA the dialog received, kept so it can be checked after the call
  // returns; title copies its text, or holds "(none)" for a null title.
  BROWSEINFOA info{};
  // initialPathDuringDialog is BrowseInitialPath() read while the dialog runs, which shows the
  // start path is stored before SHBrowseForFolderA is called.
  std::string title, initialPathDuringDialog;
  int dialogs = 0, pathQueries = 0;
  std::vector<std::string> created;
  std::vector<PIDLIST_ABSOLUTE> opened, freed;
};
FakeShell fake;
// Gives kList a real address; the fakes only compare and record this pointer and never read
// through it.
ITEMIDLIST listStorage[2];
const PIDLIST_ABSOLUTE kList = &listStorage[0];

PIDLIST_ABSOLUTE WINAPI FakeBrowse(LPBROWSEINFOA info) {
  ++fake.dialogs;
  fake.info = *info;
  fake.title = info->lpszTitle ? info->lpszTitle : "(none)";
  fake.initialPathDuringDialog = BrowseInitialPath();
  return fake.chosen;
}
BOOL WINAPI FakePathFromList(PCIDLIST_ABSOLUTE list, LPSTR buffer) {
  ++fake.pathQueries;
  EXPECT_EQ(list, kList);
  if (!fake.path) return FALSE;
  std::strcpy(buffer, fake.path);
  return TRUE;
}
PIDLIST_ABSOLUTE WINAPI FakeCreateFromPath(PCSTR path) {
  fake.created.push_back(path);
  // Only paths beginning with "C:\\" give an ID list; any other path gives null, like a path the
  // shell cannot name.
  return std::strncmp(path, "C:\\", 3) == 0 ? kList : nullptr;
}
HRESULT WINAPI FakeOpenAndSelect(PCIDLIST_ABSOLUTE list, UINT count, PCUITEMID_CHILD_ARRAY items, DWORD flags) {
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(items, nullptr);
  EXPECT_EQ(flags, 0u);
  fake.opened.push_back(const_cast<PIDLIST_ABSOLUTE>(list));
  return S_OK;
}
void WINAPI FakeFree(PIDLIST_RELATIVE list) { fake.freed.push_back(list); }

// Members not assigned here keep whatever default Shell32Functions gives them.
const Shell32Functions kFakeShell = [] {
  Shell32Functions f;
  f.SHBrowseForFolderA = FakeBrowse;
  f.SHGetPathFromIDListA = FakePathFromList;
  f.ILCreateFromPathA = FakeCreateFromPath;
  f.SHOpenFolderAndSelectItems = FakeOpenAndSelect;
  f.ILFree = FakeFree;
  return f;
}();

using Lists = std::vector<PIDLIST_ABSOLUTE>;

// Cancel returns null, so there is no path query, nothing is freed and the result is empty. A
// chosen folder has the characters around it trimmed, down to "D:\\工程". A drive root keeps its
// backslash. A list with no file-system path gives an empty result but is still freed.
TEST(ChooseFolder, DialogDescriptionAndTrimmedResult) {
  struct Case {
    const char* what;
    PIDLIST_ABSOLUTE chosen;
    const char* path;
    std::string result;
    int pathQueries;
  } const cases[] = {
      {"cancel", nullptr, "D:\\x", "", 0},
      {"folder", kList, " D:\\工程\xA1\xA1 ", "D:\\工程", 1},
      {"drive root", kList, "D:\\", "D:\\", 1},
      {"item without a file-system path", kList, nullptr, "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fake = FakeShell{c.chosen, c.path};
    const BrowseOptions options{"请选择目录", BIF_NEWDIALOGSTYLE | BIF_EDITBOX};
    EXPECT_EQ(ChooseFolder(kFakeShell, options, "D:\\起点"), c.result);
    EXPECT_EQ(fake.dialogs, 1);
    EXPECT_EQ(fake.pathQueries, c.pathQueries);
    // A list the dialog returns is freed exactly once, whether or not a path came from it.
    EXPECT_EQ(fake.freed, c.chosen ? Lists{c.chosen} : Lists{});

    EXPECT_EQ(fake.info.hwndOwner, nullptr);
    EXPECT_EQ(fake.info.pidlRoot, nullptr);
    EXPECT_EQ(fake.info.pszDisplayName, nullptr);
    EXPECT_EQ(fake.title, "请选择目录");
    EXPECT_EQ(fake.info.ulFlags, options.flags);
    EXPECT_EQ(fake.info.lpfn, &BrowseCallback);
    EXPECT_EQ(fake.info.lParam, 0);
    EXPECT_EQ(fake.info.iImage, 0);
    // The start path passed to ChooseFolder can be read through BrowseInitialPath while the dialog
    // is open.
    EXPECT_EQ(fake.initialPathDuringDialog, "D:\\起点");
  }
  // Clears the stored start path so that later tests do not see it.
  ReleaseBrowseInitialPath();
}

// With an empty function table no dialog runs and the result is empty, yet the start path has
// already been stored.
TEST(ChooseFolder, WithoutTheShellFunctionsStillTakesTheInitialPath) {
  EXPECT_EQ(ChooseFolder(Shell32Functions{}, BrowseOptions{"t", 0}, "D:\\x"), "");
  EXPECT_EQ(BrowseInitialPath(), "D:\\x");
  ReleaseBrowseInitialPath();
}

// The classic dialog uses the owner it is given, flags 0, no callback and "请选择目录" when no title is
// given. Unlike ChooseFolder, it returns the path untrimmed.
TEST(ChooseFolderClassic, PlainDialogAndUntrimmedResult) {
  const HWND owner = reinterpret_cast<HWND>(static_cast<INT_PTR>(0x1234));
  struct Case {
    std::optional<std::string> title;
    HWND owner;
    PIDLIST_ABSOLUTE chosen;
    const char* path;
    std::string shownTitle, result;
  } const cases[] = {
      {std::nullopt, nullptr, kList, " D:\\x ", "请选择目录", " D:\\x "},
      {"挑一个", owner, kList, "C:\\", "挑一个", "C:\\"},
      {std::nullopt, owner, nullptr, "C:\\", "请选择目录", ""},
      {std::nullopt, nullptr, kList, nullptr, "请选择目录", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shownTitle);
    fake = FakeShell{c.chosen, c.path};
    EXPECT_EQ(ChooseFolderClassic(kFakeShell, c.title, c.owner), c.result);
    EXPECT_EQ(fake.info.hwndOwner, c.owner);
    EXPECT_EQ(fake.title, c.shownTitle);
    EXPECT_EQ(fake.info.ulFlags, 0u);
    EXPECT_EQ(fake.info.lpfn, nullptr);
    EXPECT_EQ(fake.info.pidlRoot, nullptr);
    EXPECT_EQ(fake.freed, c.chosen ? Lists{c.chosen} : Lists{});
  }
}

// The path is always handed to ILCreateFromPathA, the empty one included; the folder is opened and
// the list freed only when a list came back.
TEST(OpenFolderAndSelectItem, OpensOnlyWhatTheShellCanName) {
  struct Case {
    std::string path;
    bool opens;
  } const cases[] = {{"C:\\windows\\notepad.exe", true}, {"", false}, {"Q:\\nothing\\here.txt", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    fake = FakeShell{};
    OpenFolderAndSelectItem(kFakeShell, c.path);
    EXPECT_EQ(fake.created, std::vector<std::string>{c.path});
    EXPECT_EQ(fake.opened, c.opens ? Lists{kList} : Lists{});
    EXPECT_EQ(fake.freed, c.opens ? Lists{kList} : Lists{});
  }
}

// The real table comes from the system folder's shell32.
TEST(Shell32, EveryFunctionIsFound) {
  const Shell32Functions& shell = Shell32();
  EXPECT_TRUE(shell.SHBrowseForFolderA);
  EXPECT_TRUE(shell.SHGetPathFromIDListA);
  EXPECT_TRUE(shell.ILCreateFromPathA);
  EXPECT_TRUE(shell.SHOpenFolderAndSelectItems);
  EXPECT_TRUE(shell.ILFree);
  HMODULE module = nullptr;
  // Finds the module that contains ILFree without changing its reference count, then compares that
  // module's file name, ignoring case, with shell32.dll in the system directory.
  ASSERT_TRUE(GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                 reinterpret_cast<LPCSTR>(reinterpret_cast<void*>(shell.ILFree)), &module));
  char modulePath[MAX_PATH] = "", systemFolder[MAX_PATH] = "";
  GetModuleFileNameA(module, modulePath, MAX_PATH);
  GetSystemDirectoryA(systemFolder, MAX_PATH);
  EXPECT_STRCASEEQ(modulePath, (std::string(systemFolder) + "\\shell32.dll").c_str());
}

}  // namespace
