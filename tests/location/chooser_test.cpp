/*
 * Tests the folder chooser: how the returned path is trimmed, how an optional title and flags
 * resolve to defaults, the callback that pre-selects the initial path, and the real shell dialog
 * driven end to end. In the end-to-end tests the chooser runs on the test thread while
 * PressInChooser's second thread finds this process's visible chooser by class and title, records
 * its owner and child texts, and posts a click to OK or Cancel. OnBrowseClick is tested with the
 * real chooser and with ScriptedChooser, which checks the arguments it gets and returns a set
 * answer, while DiskFigureQueries stand in for the disk figures.
 */
#include <windows.h>
#include <ole2.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "location/browse_click.h"
#include "location/browse_for_folder.h"
#include "location/disk_space.h"
#include "location/shell_helper.h"
#include "location/space_text.h"
#include "support/fake_controls.h"

namespace {

TEST(TrimChooserPath, AsciiAndIdeographicSpacesOnBothSides) {
  const std::string space = "\xA1\xA1";
  const std::string ah = "啊";  // B0 A1: ends in the byte a GBK space is made of
  // The cases show that trimming removes ASCII spaces and the two-byte space only at the ends:
  // tabs and a lone trailing 0xA1 byte stay, inner spaces stay, and a character whose second byte
  // is 0xA1 is not taken for half a space.
  struct Case {
    std::string buffer, trimmed;
  } const cases[] = {
      {"", ""},
      {std::string(512, ' '), ""},
      {"  D:\\Varlo软件  ", "D:\\Varlo软件"},
      {space + "D:\\x" + space + space, "D:\\x"},
      {" " + space + " D:\\ " + space + " ", "D:\\"},
      {"D:\\a b" + space + "c", "D:\\a b" + space + "c"},
      {"D:\\" + ah, "D:\\" + ah},
      {"D:\\" + ah + space + " ", "D:\\" + ah},
      {"\tD:\\x\t", "\tD:\\x\t"},
      {"D:\\x\xA1", "D:\\x\xA1"},
      {space, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TrimChooserPath(c.buffer.c_str()), c.trimmed) << c.buffer;
  // Only the text up to the NUL counts: the rest of the buffer is spaces.
  std::string buffer(512, ' ');
  // The path and its NUL go into a buffer of 512 spaces, so every trailing space lies past the
  // terminator.
  buffer.replace(0, 5, "C:\\x\0", 5);
  EXPECT_EQ(TrimChooserPath(buffer.c_str()), "C:\\x");
}

TEST(ResolveBrowseOptions, DefaultsAndFlags) {
  const auto none = std::nullopt;
  struct Case {
    std::optional<std::string> title;
    std::optional<bool> includeFiles, showEditBox, newDialogStyle;
    std::string shownTitle;
    UINT flags;
  } const cases[] = {
      {none, none, none, none, "请选择一个文件夹", BIF_NEWDIALOGSTYLE},
      {"请选择目录", none, none, none, "请选择目录", BIF_NEWDIALOGSTYLE},
      {std::string(), true, true, false, "", BIF_BROWSEINCLUDEFILES | BIF_EDITBOX},
      {none, false, false, false, "请选择一个文件夹", 0},
      {none, true, none, true, "请选择一个文件夹", BIF_BROWSEINCLUDEFILES | BIF_NEWDIALOGSTYLE},
      {none, none, true, none, "请选择一个文件夹", BIF_EDITBOX | BIF_NEWDIALOGSTYLE},
  };
  // An absent title becomes the default text, but an empty title is kept as it is. Unset flags
  // leave out files and the edit box and turn the new dialog style on, so setting all three to
  // false gives 0.
  for (const Case& c : cases) {
    const BrowseOptions options = ResolveBrowseOptions(c.title, c.includeFiles, c.showEditBox, c.newDialogStyle);
    EXPECT_EQ(options.title, c.shownTitle);
    EXPECT_EQ(options.flags, c.flags) << c.shownTitle;
  }
}

// A window that stands in for the dialog and notes the selections it is sent.
std::vector<std::pair<WPARAM, std::string>> selections;
// Records the wParam and path string of each BFFM_SETSELECTIONA; every other message goes to the
// default procedure.
LRESULT CALLBACK SelectionRecorder(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == BFFM_SETSELECTIONA) {
    selections.push_back({wParam, reinterpret_cast<const char*>(lParam)});
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

TEST(BrowseCallback, SelectsTheInitialPathOnceTheDialogIsUp) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = SelectionRecorder;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "VarloSelectionRecorder";
  ASSERT_TRUE(RegisterClassA(&windowClass));
  // A message-only window is enough, because BrowseCallback only sends it messages and it is never
  // shown.
  const HWND window = CreateWindowA("VarloSelectionRecorder", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                    windowClass.hInstance, nullptr);
  ASSERT_TRUE(window);

  struct Case {
    UINT message;
    std::string initialPath;
    bool selects;
  } const cases[] = {
      {BFFM_INITIALIZED, "D:\\位置", true},
      {BFFM_INITIALIZED, "", false},
      {BFFM_SELCHANGED, "D:\\位置", false},
      {BFFM_VALIDATEFAILEDA, "D:\\位置", false},
  };
  // Only BFFM_INITIALIZED with a non-empty initial path sends a selection, exactly one, with
  // wParam TRUE so lParam is read as a path string; every message makes the callback return 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    selections.clear();
    BrowseInitialPath() = c.initialPath;
    EXPECT_EQ(BrowseCallback(window, c.message, 0, 0), 1);
    if (c.selects)
      EXPECT_EQ(selections, (decltype(selections){{TRUE, c.initialPath}}));
    else
      EXPECT_TRUE(selections.empty());
  }
  DestroyWindow(window);
  // Releasing must leave the shared initial path empty, or the value would carry over into later
  // tests.
  ReleaseBrowseInitialPath();
  EXPECT_TRUE(BrowseInitialPath().empty());
}

// What the chooser showed before the test pressed one of its buttons.
struct ChooserSeen {
  bool found = false;
  HWND owner = nullptr;
  std::vector<std::string> texts;  // every child's text, the instruction among them
};

// Skips windows of other processes, hidden windows, and any window that is not a dialog-class
// window with the chooser's title. On a match it stores the handle through found and returns
// FALSE, which stops EnumWindows.
BOOL CALLBACK NoteIfChooser(HWND window, LPARAM found) {
  char className[16] = "", title[64] = "";
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  GetClassNameA(window, className, sizeof className);
  GetWindowTextA(window, title, sizeof title);
  if (process != GetCurrentProcessId() || std::string(className) != "#32770" ||
      std::string(title) != "选择文件夹" || !IsWindowVisible(window))
    return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

HWND FindChooser() {
  HWND found = nullptr;
  EnumWindows(NoteIfChooser, reinterpret_cast<LPARAM>(&found));
  return found;
}

// Keeps every child's text, empty ones included, so that Shows can look for an exact string.
BOOL CALLBACK NoteChildText(HWND child, LPARAM seen) {
  char text[256] = "";
  GetWindowTextA(child, text, sizeof text);
  reinterpret_cast<ChooserSeen*>(seen)->texts.push_back(text);
  return TRUE;
}

// Runs `open` (which shows a chooser on this thread) while another thread
// waits for the chooser, notes what it shows and presses `button`.
template <typename Open>
ChooserSeen PressInChooser(int button, Open open) {
  ChooserSeen seen;
  // The presser polls every 20 ms; if no chooser shows within 60 seconds, it returns without
  // clicking and seen.found stays false.
  std::thread presser([&] {
    HWND chooser = nullptr;
    // A safety limit only: the chooser normally shows within a second.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!(chooser = FindChooser()) && std::chrono::steady_clock::now() < giveUp) Sleep(20);
    if (!chooser) return;
    seen.found = true;
    seen.owner = GetWindow(chooser, GW_OWNER);
    EnumChildWindows(chooser, NoteChildText, reinterpret_cast<LPARAM>(&seen));
    // The click is posted, not sent, so the presser never waits for the dialog on the test thread
    // to handle it.
    PostMessageA(GetDlgItem(chooser, button), BM_CLICK, 0, 0);
  });
  open();
  // Joining only after open() returns makes the presser's writes to seen visible before seen is
  // read and returned.
  presser.join();
  return seen;
}

bool Shows(const ChooserSeen& seen, const std::string& text) {
  return std::find(seen.texts.begin(), seen.texts.end(), text) != seen.texts.end();
}

// Lists a folder, as a person's browsing would; the chooser cannot
// pre-select a folder that was created and never listed.
void ListFolder(const std::string& folder) {
  WIN32_FIND_DATAA entry;
  const HANDLE find = FindFirstFileA((folder + "\\*").c_str(), &entry);
  if (find == INVALID_HANDLE_VALUE) return;
  // Only walking the entries matters; the entry data is not used.
  while (FindNextFileA(find, &entry)) {
  }
  FindClose(find);
}

class Chooser : public testing::Test {
 protected:
  // The chooser needs OLE on this thread. Requiring S_OK makes the test fail if OLE was already
  // initialized here.
  void SetUp() override { ASSERT_EQ(OleInitialize(nullptr), S_OK); }
  void TearDown() override {
    // Clears the initial path the chooser kept, so the next test starts with none.
    ReleaseBrowseInitialPath();
    OleUninitialize();
  }
};

TEST_F(Chooser, OkReturnsThePreSelectedFolder) {
  const std::string parent = "D:\\位置测试", folder = parent + "\\选中 的文件夹";
  // Return values are ignored because a folder that already exists serves just as well.
  CreateDirectoryA(parent.c_str(), nullptr);
  CreateDirectoryA(folder.c_str(), nullptr);
  ListFolder("D:");
  ListFolder(parent);
  ListFolder(folder);

  struct Case {
    std::string initialPath, result;
  } const cases[] = {{folder, folder}, {"D:\\", "D:\\"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.initialPath);
    ShellHelper helper;
    std::string result = "not returned";
    const ChooserSeen seen = PressInChooser(IDOK, [&] {
      result = helper.BrowseForFolderEx(std::nullopt, std::nullopt, c.initialPath, std::nullopt, std::nullopt);
    });
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(seen.owner, nullptr);
    EXPECT_TRUE(Shows(seen, "请选择一个文件夹"));
    // The initial path is still held after the chooser closes; only ReleaseBrowseInitialPath
    // clears it.
    EXPECT_EQ(BrowseInitialPath(), c.initialPath);
  }
}

TEST_F(Chooser, CancelReturnsEmpty) {
  ShellHelper helper;
  std::string result = "not returned";
  const ChooserSeen seen = PressInChooser(IDCANCEL, [&] {
    // With a given title, files included, an edit box and the classic style, Cancel still returns
    // an empty string, and the given title is among the child texts.
    result = helper.BrowseForFolderEx("挑一个", true, "D:\\", true, false);
  });
  ASSERT_TRUE(seen.found);
  EXPECT_EQ(result, "");
  EXPECT_TRUE(Shows(seen, "挑一个"));
}

TEST_F(Chooser, ClassicChooserTitleAndOwner) {
  const HWND owner = CreateWindowA("STATIC", "owner", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                                   GetModuleHandleA(nullptr), nullptr);
  ASSERT_TRUE(owner);
  // BrowseForFolder shows a different default title from BrowseForFolderEx and passes the owner
  // window through to the dialog.
  struct Case {
    std::optional<std::string> title;
    HWND owner;
    std::string shown;
  } const cases[] = {{std::nullopt, nullptr, "请选择目录"}, {"选一个文件夹", owner, "选一个文件夹"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    ShellHelper helper;
    std::string result = "not returned";
    const ChooserSeen seen = PressInChooser(IDCANCEL, [&] { result = helper.BrowseForFolder(c.title, c.owner); });
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(result, "");
    EXPECT_EQ(seen.owner, c.owner);
    EXPECT_TRUE(Shows(seen, c.shown));
  }
  DestroyWindow(owner);
}

TEST_F(Chooser, BrowseClickCancelClearsThePathBox) {
  ASSERT_TRUE(SetCurrentDirectoryA("C:\\"));
  FakeControls controls;
  controls.SetText(ControlId::编辑框2, "D:\\Varlo软件");
  ShellHelper helper;
  const ChooserSeen seen = PressInChooser(IDCANCEL, [&] { OnBrowseClick(helper, controls); });
  ASSERT_TRUE(seen.found);
  EXPECT_TRUE(Shows(seen, "请选择目录"));
  EXPECT_EQ(controls.Text(ControlId::编辑框2), "");
  // The figures are now those of the current directory's drive.
  EXPECT_EQ(controls.Text(ControlId::透明标签10), SpaceText(DiskTotalKilobytes("C:\\")));
  // Checks only that the free-space query for C: succeeded, because its value can change while the
  // test runs.
  EXPECT_NE(controls.Text(ControlId::透明标签11), "-1MB");
  // The click handler passes an empty initial path, so the old path in the box is never
  // pre-selected.
  EXPECT_EQ(BrowseInitialPath(), "");
}

// Notes what the click handler asks of the chooser and answers from a script.
class ScriptedChooser : public ShellHelper {
 public:
  // Fails the test unless the click handler asks with its own title and leaves every other option
  // unset, then counts the call and returns the scripted answer.
  std::string BrowseForFolderEx(std::optional<std::string> title, std::optional<bool> includeFiles,
                                const std::string& initialPath, std::optional<bool> showEditBox,
                                std::optional<bool> newDialogStyle) override {
    EXPECT_EQ(title, std::optional<std::string>("请选择目录"));
    EXPECT_FALSE(includeFiles.has_value());
    EXPECT_EQ(initialPath, "");
    EXPECT_FALSE(showEditBox.has_value());
    EXPECT_FALSE(newDialogStyle.has_value());
    ++calls;
    return answer;
  }
  std::string answer;
  int calls = 0;
};

TEST(OnBrowseClick, ChosenFolderReplacesThePathAndRefreshesTheFigures) {
  for (const std::string answer : {"E:\\", "d:\\工程", ""}) {
    SCOPED_TRACE(answer);
    FakeControls controls;
    controls.SetText(ControlId::编辑框2, "D:\\Varlo软件");
    ScriptedChooser chooser;
    chooser.answer = answer;
    std::vector<std::string> asked;
    // Free answers 1024 kB and total answers -1, so label 11 must show 1MB and label 10 -1MB. Both
    // queries must receive the chosen path, even when the answer is empty.
    const DiskFigureQueries queries{[&](const std::string& path) {
                                      asked.push_back(path);
                                      return std::int64_t{1024};
                                    },
                                    [&](const std::string& path) {
                                      asked.push_back(path);
                                      return std::int64_t{-1};
                                    }};
    OnBrowseClick(chooser, controls, queries);
    EXPECT_EQ(chooser.calls, 1);
    EXPECT_EQ(controls.Text(ControlId::编辑框2), answer);
    EXPECT_EQ(asked, (std::vector<std::string>{answer, answer}));
    EXPECT_EQ(controls.Text(ControlId::透明标签11), "1MB");
    EXPECT_EQ(controls.Text(ControlId::透明标签10), "-1MB");
  }
}

}  // namespace
