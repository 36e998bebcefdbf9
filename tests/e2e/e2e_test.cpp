/*
 * Drives the built wizard end to end through its real windows and then inspects the disk, the
 * desktop shortcut and COM registration. Each Wizard starts a fresh process and finds its window,
 * and the helpers below find controls, wait for slides to settle and read files. The tests depend
 * on running in the order written. The closing tests install nothing. The held test leaves files
 * but stops before registration. The first full installation expects the grid control to be
 * unregistered, and the second expects the control file in the system folder to already exist.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

#include "e2e/held_registration_events.h"
#include "e2e/wizard_driver.h"
#include "support/build_paths.h"
#include "support/page_check.h"

// The whole wizard, end to end, in a prefix with C: as the system disk and a
// fixed D:. Runs in order: the closing roads first, then two installations.

namespace {

// A variable that is set but empty counts as unset, so the fallback is used.
std::string Env(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

const std::string kWizard = Env("VARLO_E2E_WIZARD", "C:\\Setup\\VarloSetup.exe");
// The folder has no trailing backslash, e.g. "C:\\Setup\\VarloSetup.exe" gives "C:\\Setup", which
// is the form the application later reports.
const std::string kWizardFolder = kWizard.substr(0, kWizard.find_last_of('\\'));
const std::string kShots = Env("VARLO_E2E_SHOTS", "C:\\screenshots");
const std::string kInstallRoot = "D:\\Varlo软件\\";
const std::string kAppFolder = kInstallRoot + "Varlo房产中介系统网络版\\";

// Members initialize in declaration order, so the process starts before the window lookup; window
// is null if the title does not appear within WaitForWindow's wait.
struct Wizard {
  ChildProcess process{"\"" + kWizard + "\"", nullptr};
  HWND window = WaitForWindow(nullptr, kWizardTitle);
  HWND Control(const char* name) const { return FindControl(window, name); }
};

// Page elements at rest: each slide ends when the incoming element reaches its top.
bool LicenceInPlace(HWND licence) { return PlaceOf(licence).y == 96; }
// The strip's rest position is compared exactly, so a strip still moving does not count as in
// place.
bool StripInPlace(HWND strip) { return PlaceOf(strip).y == 158; }
bool IsHidden(HWND window) { return IsWindowVisible(window) == FALSE; }

// Walks only the direct children of the wizard window, so the Edit inside the location panel is
// not matched; returns null if there is none.
HWND LicenceBox(const Wizard& w) {
  // The licence box is the multi-line edit child of the wizard window itself.
  for (HWND child = GetWindow(w.window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    char cls[16] = {};
    GetClassNameA(child, cls, sizeof(cls));
    if (std::string(cls) == "Edit") return child;
  }
  return nullptr;
}

// The panel is found as the parent of the browse button.
HWND LocationPanel(const Wizard& w) { return GetParent(w.Control("浏览")); }
HWND PathBox(const Wizard& w) {
  // Takes the first Edit child of the location panel.
  return FindWindowExA(LocationPanel(w), nullptr, "Edit", nullptr);
}

// What the walk's screenshots show, by page (tests/e2e/screens.ref).
PageReference& Screens() {
  // A function-local static: loaded once and shared by every test, then saved by TearDownTestSuite
  // when recording.
  static PageReference screens(BuildPath(SCREENS_REFERENCE));
  return screens;
}

// Saves a screenshot of the wizard and compares it with the page's reference.
void Shot(const Wizard& w, const char* name, const char* page) {
  const WindowPicture picture = WindowPicture::CaptureSettled(w.window);
  CreateDirectoryA(kShots.c_str(), nullptr);
  picture.SaveBmp(kShots + "\\" + name + ".bmp");
  SCOPED_TRACE(name);
  ExpectPageAsRecorded(Screens(), page, picture);
}

// Next from the welcome page to the page `page` (2 licence, 3 location).
void WalkTo(const Wizard& w, int page) {
  // Page 1 needs no clicks; each higher page adds one Next and its wait.
  if (page >= 2) {
    Click(w.Control("下一步"));
    ASSERT_TRUE(WaitUntil(10000, LicenceInPlace, LicenceBox(w)));
    Sleep(100);  // the tick after the last move ends the slide; Next before it is ignored
  }
  if (page >= 3) {
    Click(w.Control("下一步"));
    // The location panel rests at the same top (96) as the licence box, so the same check ends its
    // slide.
    ASSERT_TRUE(WaitUntil(10000, LicenceInPlace, LocationPanel(w)));
    // 安装 is visible from the start under 下一步: the page is ready when 下一步 is gone.
    ASSERT_TRUE(WaitUntil(2000, IsHidden, w.Control("下一步")));
  }
}

// folder must end with a backslash because "*" is appended. Returns -1 when the search fails, e.g.
// the folder does not exist. Skips "." and "..", and counts only entries whose directory flag
// matches folders.
int CountEntries(const std::string& folder, bool folders) {
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return -1;
  int count = 0;
  do {
    const std::string name = found.cFileName;
    if (name == "." || name == "..") continue;
    if (((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) == folders) ++count;
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return count;
}

// Returns an empty string if the link object cannot be created, the interface query fails or the
// file cannot be loaded. It relies on COM having been initialized in SetUpTestSuite.
std::string ShortcutTarget(const std::string& path) {
  std::string target;
  IShellLinkA* link = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                              reinterpret_cast<void**>(&link))))
    return target;
  IPersistFile* file = nullptr;
  if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
    std::wstring wide(MAX_PATH, L'\0');
    // The converted length includes the terminator, and a failed conversion returns 0, which
    // empties the string.
    wide.resize(MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide.data(), MAX_PATH));
    if (SUCCEEDED(file->Load(wide.c_str(), STGM_READ))) {
      char buffer[MAX_PATH] = {};
      link->GetPath(buffer, MAX_PATH, nullptr, 0);
      target = buffer;
    }
    file->Release();
  }
  link->Release();
  return target;
}

// Treats the control as registered only if an object of its class can be created in process; a
// failed parse or creation gives false.
bool GridControlRegistered() {
  CLSID id;
  if (FAILED(CLSIDFromString(L"{8D5C9699-5672-4CB4-901F-A26D3FD2F3E6}", &id))) return false;
  IUnknown* object = nullptr;
  if (FAILED(CoCreateInstance(id, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, reinterpret_cast<void**>(&object))))
    return false;
  object->Release();
  return true;
}

std::string DesktopFolder() {
  char path[MAX_PATH] = {};
  // The call's result is not checked, so a failure gives an empty string.
  SHGetFolderPathA(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, 0, path);
  return path;
}

std::string SystemFile(const char* name) {
  char path[MAX_PATH] = {};
  GetSystemDirectoryA(path, MAX_PATH);
  return std::string(path) + "\\" + name;
}

// data is zeroed first, so a missing file yields a zero FILETIME, which the second-installation
// test checks for.
FILETIME LastWrite(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data);
  return data.ftLastWriteTime;
}

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return double(to.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

class EndToEnd : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { CoInitialize(nullptr); }
  static void TearDownTestSuite() {
    // The references are written back only when recording.
    if (RecordingReferences()) Screens().SaveRecorded();
  }
};

TEST_F(EndToEnd, EscClosesEveryPageWithExitCodeZero) {
  // Each page gets its own process, which the Wizard's destruction ends at the end of the
  // iteration.
  for (int page = 1; page <= 3; ++page) {
    Wizard w;
    ASSERT_NE(w.window, nullptr);
    WalkTo(w, page);
    PostMessageA(w.window, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(w.process.ExitCode(), 0u) << "page " << page;
  }
  EXPECT_EQ(GetFileAttributesA(kInstallRoot.c_str()), INVALID_FILE_ATTRIBUTES);  // nothing installed
}

TEST_F(EndToEnd, CloseThenNoLetsTheSlideGoOnAndYesExits) {
  Wizard w;
  ASSERT_NE(w.window, nullptr);
  Click(w.Control("下一步"));
  // Close is clicked right after Next, so the question is asked while the slide is still moving.
  Click(w.Control("关闭"));
  EXPECT_EQ(AnswerMessageBox("提示", IDNO), "您确定要退出安装?");
  EXPECT_TRUE(WaitUntil(10000, LicenceInPlace, LicenceBox(w)));  // the slide carried on
  // 100 ms is enough to tell that No did not end the process.
  EXPECT_EQ(w.process.ExitCode(100), STILL_ACTIVE);
  Click(w.Control("关闭"));
  AnswerMessageBox("提示", IDYES);
  EXPECT_EQ(w.process.ExitCode(), 0u);
}

TEST_F(EndToEnd, LocationPageProposesDAndTheChooserFillsThePath) {
  Wizard w;
  ASSERT_NE(w.window, nullptr);
  Shot(w, "1-welcome", "welcome");
  WalkTo(w, 2);
  Shot(w, "2-licence", "licence");
  WalkTo(w, 3);
  Shot(w, "3-location", "location");
  EXPECT_EQ(TextOf(PathBox(w)), "D:\\Varlo软件");
  const std::regex figure("[0-9]+MB");
  HWND panel = LocationPanel(w);
  HWND free = GetDlgItem(panel, 107), total = GetDlgItem(panel, 106);  // 透明标签11, 透明标签10
  EXPECT_TRUE(std::regex_match(TextOf(free), figure)) << TextOf(free);
  EXPECT_TRUE(std::regex_match(TextOf(total), figure)) << TextOf(total);

  // Cancel clears the path; Install then refuses.
  Click(w.Control("浏览"));
  HWND chooser = WaitForWindow("#32770", nullptr);
  ASSERT_NE(chooser, nullptr);
  SendMessageA(GetDlgItem(chooser, IDCANCEL), BM_CLICK, 0, 0);
  // Polls for up to 300 × 10 ms = 3 s for the cancelled chooser to clear the path.
  for (int i = 0; i < 300 && !TextOf(PathBox(w)).empty(); ++i) Sleep(10);
  EXPECT_EQ(TextOf(PathBox(w)), "");
  Click(w.Control("安装"));
  EXPECT_EQ(AnswerMessageBox("提示", IDOK), "请先选择安装地址");

  // OK with nothing pre-selected chooses the desktop folder.
  Click(w.Control("浏览"));
  chooser = WaitForWindow("#32770", nullptr);
  ASSERT_NE(chooser, nullptr);
  Sleep(300);
  SendMessageA(GetDlgItem(chooser, IDOK), BM_CLICK, 0, 0);
  // Same 3 s poll, waiting for the path to be filled.
  for (int i = 0; i < 300 && TextOf(PathBox(w)).empty(); ++i) Sleep(10);
  EXPECT_EQ(TextOf(PathBox(w)), DesktopFolder());
  EXPECT_TRUE(std::regex_match(TextOf(free), figure)) << TextOf(free);
  PostMessageA(w.window, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ(w.process.ExitCode(), 0u);
}

// The application's files and shortcut, as an installation leaves them once
// its extraction and shortcut steps are done.
void ExpectApplicationOnDisk() {
  EXPECT_EQ(CountEntries(kAppFolder, false), 9);
  EXPECT_EQ(CountEntries(kAppFolder, true), 1);
  EXPECT_NE(GetFileAttributesA((kAppFolder + "Varlo房产中介系统.exe").c_str()), INVALID_FILE_ATTRIBUTES);
  // The archive must be gone from the install root once extraction is done.
  EXPECT_EQ(GetFileAttributesA((kInstallRoot + "zwj.zip").c_str()), INVALID_FILE_ATTRIBUTES);
  const std::string shortcut = DesktopFolder() + "\\Varlo房产中介系统.lnk";
  EXPECT_EQ(ShortcutTarget(shortcut), kAppFolder + "Varlo房产中介系统.exe");
}

// Appends each visible dialog's caption and text, from any process, and returns TRUE so every
// top-level window is visited.
BOOL CALLBACK DescribeBox(HWND window, LPARAM parameter) {
  char cls[16] = {}, caption[64] = {};
  GetClassNameA(window, cls, sizeof(cls));
  if (std::string(cls) != "#32770" || !IsWindowVisible(window)) return TRUE;
  GetWindowTextA(window, caption, sizeof(caption));
  *reinterpret_cast<std::string*>(parameter) += std::string(" box \"") + caption + "\": " + MessageTextOf(window);
  return TRUE;
}

// What the wizard shows when it stopped short of Finish.
std::string DescribeState(HWND wizard, HWND fill) {
  RECT r{};
  GetWindowRect(fill, &r);
  // Reports the fill's current width and the strip's top, which show how far the installation got.
  std::string state = "fill width " + std::to_string(r.right - r.left) +
                      ", strip top " + std::to_string(PlaceOf(GetDlgItem(wizard, 101)).y) + ";";
  EnumWindows(DescribeBox, reinterpret_cast<LPARAM>(&state));
  return state;
}

// Installs into the proposed D:\Varlo软件 and reports how long each stage took.
void Install(const char* shotPrefix, bool report) {
  Wizard w;
  ASSERT_NE(w.window, nullptr);
  WalkTo(w, 3);
  // The fill bar is child 102 of the strip, child 101 of the wizard.
  HWND fill = GetDlgItem(GetDlgItem(w.window, 101), 102);  // 进度条效果 inside 进度效果
  HWND finish = w.Control("完成打开");
  ASSERT_NE(fill, nullptr);
  LARGE_INTEGER start, stripInPlace{}, now, stage[6]{};
  // Each stage is timed by the first poll in which the fill reaches that width; names at the
  // report pair with these by index.
  const int widths[6] = {20, 100, 150, 170, 210, 250};
  HWND install = w.Control("安装");
  RECT button;
  GetWindowRect(install, &button);
  // Checks that Install is the window actually under its corner, so the posted click reaches it;
  // otherwise it names what covers it.
  HWND onTop = WindowFromPoint(POINT{button.left + 3, button.top + 3});
  char cls[64] = {}, title[64] = {};
  GetClassNameA(onTop, cls, sizeof(cls));
  GetWindowTextA(onTop, title, sizeof(title));
  ASSERT_EQ(onTop, install) << "covered by " << cls << " \"" << title << "\"";
  QueryPerformanceCounter(&start);
  Click(install);
  int next = 0;
  bool stripSeen = false;
  // waited counts loop passes of at least 1 ms each, so 60000 passes bound the wait to no less
  // than 60 s.
  for (int waited = 0; waited < 60000 && !IsWindowVisible(finish); waited += 1) {
    QueryPerformanceCounter(&now);
    // The comma operator marks the strip seen and records the time together.
    if (!stripSeen && StripInPlace(GetDlgItem(w.window, 101))) stripSeen = true, stripInPlace = now;
    RECT r;
    GetWindowRect(fill, &r);
    while (next < 6 && r.right - r.left >= widths[next]) stage[next++] = now;
    Sleep(1);
  }
  QueryPerformanceCounter(&now);
  ASSERT_TRUE(IsWindowVisible(finish)) << "Finish never appeared; " << DescribeState(w.window, fill);
  Shot(w, shotPrefix, "installed");
  for (int i = 0; i < 6; ++i) EXPECT_NE(stage[i].QuadPart, 0) << "width " << widths[i] << " not seen";
  if (report) {
    std::string figures;
    char line[160];
    const char* names[6] = {"folder chain", "archive write", "extraction", "archive delete", "shortcut",
                            "grid control"};
    std::snprintf(line, sizeof line, "install click -> finish shown: %.3f s\n", Seconds(start, now));
    figures += line;
    std::snprintf(line, sizeof line, "  slides (click -> strip in place): %.3f s\n", Seconds(start, stripInPlace));
    figures += line;
    // Each stage is reported as the time since the stage before it, starting from the strip coming
    // into place.
    LARGE_INTEGER previous = stripInPlace;
    for (int i = 0; i < 6; ++i) {
      std::snprintf(line, sizeof line, "  %-15s (width %3d): %.3f s\n", names[i], widths[i],
                    Seconds(previous, stage[i]));
      figures += line;
      previous = stage[i];
    }
    std::fputs(figures.c_str(), stdout);
    // The timings file is overwritten on each run; if it cannot be created, the figures go only to
    // stdout.
    HANDLE out = CreateFileA((kShots + "\\timings.txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written;
    if (out != INVALID_HANDLE_VALUE) {
      WriteFile(out, figures.data(), static_cast<DWORD>(figures.size()), &written, nullptr);
      CloseHandle(out);
    }
  }

  // What the installation left on disk.
  ExpectApplicationOnDisk();
  EXPECT_TRUE(GridControlRegistered());

  // Finish opens the application from the wizard's own folder and ends the wizard.
  Click(finish);
  EXPECT_EQ(w.process.ExitCode(), 0u);
  HWND app = WaitForWindow("VarloAgencyMain", "Varlo房产中介系统网络版");
  ASSERT_NE(app, nullptr);
  // The application's control 101 must show the wizard's folder, without a trailing backslash.
  EXPECT_EQ(TextOf(GetDlgItem(app, 101)), kWizardFolder);
  DWORD appProcess = 0;
  GetWindowThreadProcessId(app, &appProcess);
  // The handle is opened before WM_CLOSE is posted, so the wait can see the process end even after
  // its window is gone.
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, appProcess);
  ASSERT_NE(process, nullptr);
  PostMessageA(app, WM_CLOSE, 0, 0);
  // A running application keeps its files: the next installation needs it gone.
  EXPECT_EQ(WaitForSingleObject(process, 10000), WAIT_OBJECT_0);
  CloseHandle(process);
}

// While it lives, the system folder's regsvr32.exe is a stand-in that holds
// the worker in its grid-control step until Release (holding_regsvr32.cpp).
class HeldRegistration {
 public:
  // The three events are manual-reset, start unsignalled and are named, so the holding tool opens
  // the same ones.
  HeldRegistration()
      : started_(CreateEventA(nullptr, TRUE, FALSE, kRegistrationStartedEvent)),
        release_(CreateEventA(nullptr, TRUE, FALSE, kRegistrationReleaseEvent)),
        ended_(CreateEventA(nullptr, TRUE, FALSE, kRegistrationEndedEvent)) {
    // swapped_ is true only if the original was moved aside and the copy took its place.
    swapped_ = MoveFileA(tool_.c_str(), saved_.c_str()) &&
               CopyFileA(BuildPath(HOLDING_REGSVR32).c_str(), tool_.c_str(), FALSE);
    // Wine runs its own regsvr32 unless told to prefer the file.
    RegSetKeyValueA(HKEY_CURRENT_USER, kOverrides, "regsvr32.exe", REG_SZ, "native,builtin", 15);
  }
  ~HeldRegistration() {
    // Release is signalled first, and the end is waited on only if a start was seen; otherwise the
    // destructor would sit 10 s for nothing.
    SetEvent(release_);
    if (WaitForSingleObject(started_, 0) == WAIT_OBJECT_0) WaitForSingleObject(ended_, 10000);
    // Retries up to 100 times, 50 ms apart, which is about 5 s in all.
    for (int i = 0; i < 100 && GetFileAttributesA(tool_.c_str()) != INVALID_FILE_ATTRIBUTES && !DeleteFileA(tool_.c_str()); ++i)
      Sleep(50);  // the stand-in's image may still be in use for a moment
    // Restores the original tool; if it was never moved aside, this move fails and changes
    // nothing.
    MoveFileA(saved_.c_str(), tool_.c_str());
    RegDeleteKeyValueA(HKEY_CURRENT_USER, kOverrides, "regsvr32.exe");
    for (HANDLE event : {started_, release_, ended_}) CloseHandle(event);
  }
  bool swapped() const { return swapped_; }
  bool HoldsAStart(int milliseconds) const { return WaitForSingleObject(started_, milliseconds) == WAIT_OBJECT_0; }

 private:
  static constexpr char kOverrides[] = "Software\\Wine\\DllOverrides";
  const std::string tool_ = SystemFile("regsvr32.exe");
  // saved_ depends on tool_ being declared, and so initialized, above it.
  const std::string saved_ = tool_ + ".e2e-saved";
  HANDLE started_, release_, ended_;
  // swapped_ is set in the constructor body.
  bool swapped_ = false;
};

// The process whose dialogs are noted, and the texts gathered so far.
struct BoxesOf {
  DWORD process;
  std::string seen;
};
// Keeps enumerating and adds the text of each visible dialog belonging to the given process.
BOOL CALLBACK NoteBoxOf(HWND window, LPARAM parameter) {
  auto* boxes = reinterpret_cast<BoxesOf*>(parameter);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  char cls[16] = {};
  GetClassNameA(window, cls, sizeof(cls));
  if (process == boxes->process && std::string(cls) == "#32770" && IsWindowVisible(window))
    boxes->seen += " \"" + MessageTextOf(window) + "\"";
  return TRUE;
}

// Close, then Yes, while the worker waits inside its last step: the wizard
// ends at once with exit code 0 and no message, and what the worker wrote
// stays on disk.
TEST_F(EndToEnd, ClosingWhileTheWorkerRunsEndsWithZeroAndKeepsItsFiles) {
  HeldRegistration held;
  ASSERT_TRUE(held.swapped()) << "could not put the regsvr32 stand-in in place";
  Wizard w;
  ASSERT_NE(w.window, nullptr);
  WalkTo(w, 3);
  Click(w.Control("安装"));
  // Up to 60 s for the worker to reach the held registration step.
  ASSERT_TRUE(held.HoldsAStart(60000)) << "the worker never reached the grid control step";
  EXPECT_FALSE(IsWindowVisible(w.Control("完成打开")));

  Click(w.Control("关闭"));
  EXPECT_EQ(AnswerMessageBox("提示", IDYES), "您确定要退出安装?");
  BoxesOf boxes{w.process.info.dwProcessId, ""};
  DWORD code = STILL_ACTIVE;
  // Each pass notes any box of the wizard, then waits 20 ms on the process, for up to 10 s in all.
  for (int waited = 0; waited < 10000 && code == STILL_ACTIVE; waited += 20) {
    EnumWindows(NoteBoxOf, reinterpret_cast<LPARAM>(&boxes));
    code = w.process.ExitCode(20);
  }
  EXPECT_EQ(code, 0u) << "the wizard did not end while its worker was held";
  EXPECT_EQ(boxes.seen, "") << "messages shown while ending";
  // The files extracted before the hold stay in place after the wizard ends.
  ExpectApplicationOnDisk();
  // The control file is copied into the system folder before the held registration step.
  EXPECT_NE(GetFileAttributesA(SystemFile("FlexCell.ocx").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(EndToEnd, InstallsAndFinishOpensTheApplication) {
  // The held test ended before registration, so nothing is registered yet.
  EXPECT_FALSE(GridControlRegistered());
  Install("4-installed", true);
}

TEST_F(EndToEnd, SecondInstallationSucceedsAndLeavesTheSystemFolderAlone) {
  const std::string control = SystemFile("FlexCell.ocx");
  const FILETIME before = LastWrite(control);
  // A zero FILETIME means LastWrite found no file.
  ASSERT_NE(before.dwLowDateTime | before.dwHighDateTime, 0u) << "the first installation placed no control";
  Install("5-reinstalled", false);
  const FILETIME after = LastWrite(control);
  // An unchanged write time shows that the second installation did not rewrite the control.
  EXPECT_EQ(CompareFileTime(&before, &after), 0);
}

}  // namespace
