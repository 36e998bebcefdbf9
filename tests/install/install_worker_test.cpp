/*
 * Checks the installation worker in two ways: with FakeSteps, which records each step the worker
 * asks for and answers from a table of cases, and end to end with the real steps on a worker
 * thread. Each case compares the widths written to the progress fill, whether the Finish button
 * shows, the order of step calls, the one notice and its caption, whether endProgram(0) was called
 * and whether the installed program was handed over. The end-to-end test also checks the files,
 * shortcut and grid control registration it leaves, then removes them.
 */
#include <gtest/gtest.h>
#include <windows.h>
#include <objbase.h>

#include <string>
#include <thread>
#include <vector>

#include "install/grid_control.h"
#include "install/install_worker.h"
#include "install/shell_folder_path.h"
#include "process_probe.h"
#include "scratch_folder.h"
#include "support/fake_controls.h"

namespace {
// Steps that only record what they were asked, and answer from the case.
class FakeSteps : public InstallSteps {
 public:
  // Each case sets these answers before the worker runs; the defaults describe a complete
  // installation.
  bool writeSucceeds = true;
  int extractResult = 1;
  std::string desktop = "C:\\Users\\a.b\\Desktop\\";
  GridOutcome grid = GridOutcome::Registered;
  std::vector<std::string> calls;

  void InitializeCom() override { calls.push_back("CoInitialize"); }
  void UninitializeCom() override { calls.push_back("CoUninitialize"); }
  void CreateFolderChain(const std::string& path) override { calls.push_back("chain " + path); }
  // Records the archive path the worker asks for, installDir followed by zwj.zip, so the case
  // tables can compare it; a failing write carries kind WriteFailed and code 112.
  Status WriteArchive(const std::string& installDir) override {
    calls.push_back("write " + installDir + "zwj.zip");
    return writeSucceeds ? Status() : Status(Failure{FailureKind::WriteFailed, 112});
  }
  ExtractReport ExtractArchive() override {
    calls.push_back("extract");
    ExtractReport report;
    report.result = extractResult;
    return report;
  }
  void DeleteArchive() override { calls.push_back("delete"); }
  std::string DesktopFolder() override {
    calls.push_back("desktop");
    return desktop;
  }
  // Recorded as "shortcut NAME > TARGET", so the no-desktop case can show that the name is the
  // desktop folder text followed directly by the shortcut name.
  bool CreateShortcut(const std::string& name, const std::string& target) override {
    calls.push_back("shortcut " + name + " > " + target);
    return false;  // ignored by the worker
  }
  GridReport EnsureGridControl() override {
    calls.push_back("grid");
    return {grid, std::nullopt};
  }
  InstalledProgram TakeInstalledProgram() override {
    calls.push_back("hand over");
    return {};
  }
};

// The install folder ends in a backslash, so the archive and program paths are formed by plain
// concatenation.
const std::string kDir = "D:\\Varlo软件\\";
const std::string kZip = kDir + "zwj.zip";
const std::string kTarget = kDir + "Varlo房产中介系统网络版\\Varlo房产中介系统.exe";

TEST(InstallWorker, StagesWidthsAndStops) {
  struct Case {
    const char* name;
    bool writeSucceeds;
    int extractResult;
    std::string desktop;
    GridOutcome grid;
    std::vector<int> widths;
    std::string notice;  // empty: none
    std::string caption;
    bool ended;          // endProgram(0) called
    std::vector<std::string> calls;
  };
  const std::string shortcut = "shortcut C:\\Users\\a.b\\Desktop\\Varlo房产中介系统 > " + kTarget;
  // Each failing case stops at its stage: a write failure leaves one width (20) and never
  // extracts; an extract result of 0 or -1 leaves two widths but still deletes the archive; a grid
  // failure leaves five widths and skips the hand-over. In every case CoUninitialize is the last
  // call.
  const Case cases[] = {
      {"complete", true, 1, "C:\\Users\\a.b\\Desktop\\", GridOutcome::Registered, {20, 100, 150, 170, 210, 250},
       "", "", false,
       {"CoInitialize", "chain " + kDir, "write " + kZip, "extract", "delete", "desktop", shortcut, "grid",
        "hand over", "CoUninitialize"}},
      {"control already there", true, 1, "C:\\Users\\a.b\\Desktop\\", GridOutcome::AlreadyRegistered,
       {20, 100, 150, 170, 210, 250}, "", "", false,
       {"CoInitialize", "chain " + kDir, "write " + kZip, "extract", "delete", "desktop", shortcut, "grid",
        "hand over", "CoUninitialize"}},
      {"no desktop folder", true, 1, "", GridOutcome::Registered, {20, 100, 150, 170, 210, 250}, "", "", false,
       {"CoInitialize", "chain " + kDir, "write " + kZip, "extract", "delete", "desktop",
        "shortcut Varlo房产中介系统 > " + kTarget, "grid", "hand over", "CoUninitialize"}},
      {"write fails", false, 1, "C:\\", GridOutcome::Registered, {20}, "安装失败。无写入文件权限！", "提示", false,
       {"CoInitialize", "chain " + kDir, "write " + kZip, "CoUninitialize"}},
      {"extract fails", true, 0, "C:\\", GridOutcome::Registered, {20, 100}, "安装失败。解压文件出错！", "提示", false,
       {"CoInitialize", "chain " + kDir, "write " + kZip, "extract", "delete", "CoUninitialize"}},
      {"archive missing at extraction", true, -1, "C:\\", GridOutcome::Registered, {20, 100},
       "安装失败。解压文件出错！", "提示", false,
       {"CoInitialize", "chain " + kDir, "write " + kZip, "extract", "delete", "CoUninitialize"}},
      {"grid fails", true, 1, "C:\\Users\\a.b\\Desktop\\", GridOutcome::Failed, {20, 100, 150, 170, 210},
       "安装表格组件失败！", "错误", true,
       {"CoInitialize", "chain " + kDir, "write " + kZip, "extract", "delete", "desktop", shortcut, "grid",
        "CoUninitialize"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeControls controls;
    RecordingMessageBox messages;
    std::vector<int> endCodes;
    FakeSteps steps;
    steps.writeSucceeds = c.writeSucceeds;
    steps.extractResult = c.extractResult;
    steps.desktop = c.desktop;
    steps.grid = c.grid;
    int handedOver = 0;

    // The worker runs to its end on this thread with the fake steps; the last field of the options
    // receives the held program.
    InstallWorker({controls, messages, [&](int code) { endCodes.push_back(code); }, kDir,
                   [&](InstalledProgram) { ++handedOver; }},
                  steps);

    EXPECT_EQ(controls.Writes(ControlId::进度条效果, FakeControls::Property::Width), c.widths);
    // Six widths mean every stage ran, which is the only case where the Finish button shows and
    // the program is handed over.
    const bool finished = c.widths.size() == 6;
    EXPECT_EQ(controls.Visible(ControlId::完成打开), finished);
    // Nothing but the fill and the Finish button is written.
    EXPECT_EQ(controls.writes.size(), c.widths.size() + (finished ? 1 : 0));
    EXPECT_EQ(steps.calls, c.calls);
    // Only the grid failure ends the program; write and extract failures show their notice and
    // return without calling endProgram.
    EXPECT_EQ(endCodes, c.ended ? std::vector<int>{0} : std::vector<int>{});
    if (c.notice.empty()) {
      EXPECT_TRUE(messages.shown.empty());
    } else {
      ASSERT_EQ(messages.shown.size(), 1u);
      EXPECT_EQ(messages.shown[0].text, c.notice);
      EXPECT_EQ(messages.shown[0].caption, c.caption);
      // A notice: OK, no icon. The control's error box: error icon, foreground.
      EXPECT_EQ(messages.shown[0].flags, c.ended ? 65552u : 0u);
    }
    EXPECT_EQ(handedOver, finished ? 1 : 0);
  }
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The whole installation with the real steps and the embedded blocks, on its
// own thread as the wizard runs it, into a folder that does not exist yet.
TEST(InstallWorker, InstallsTheEmbeddedApplication) {
  // COM is initialised on the test thread for ProbeComClass. The test needs a machine where the
  // grid control is not yet registered, since it asserts that first.
  CoInitialize(nullptr);
  ASSERT_FALSE(ProbeComClass(kGridControlClass)) << "the grid control is registered already";
  ScratchFolder scratch;
  const std::string installDir = scratch.path() + "\\Varlo软件\\";
  // A shortcut left by an earlier run is deleted so that the later Exists check shows this run
  // made it.
  const std::string shortcut = SpecialFolderPath(kFolderDesktop) + kShortcutName + ".lnk";
  DeleteFileA(shortcut.c_str());
  FakeControls controls;
  RecordingMessageBox messages;
  std::vector<int> endCodes;
  InstalledProgram installed;

  // Runs on its own thread as the wizard does; join waits for the worker to end before any result
  // is read.
  std::thread worker([&] {
    InstallWorker({controls, messages, [&](int code) { endCodes.push_back(code); }, installDir,
                   [&](InstalledProgram held) { installed = std::move(held); }});
  });
  worker.join();

  EXPECT_EQ(controls.Writes(ControlId::进度条效果, FakeControls::Property::Width),
            (std::vector<int>{20, 100, 150, 170, 210, 250}));
  EXPECT_TRUE(controls.Visible(ControlId::完成打开));
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(endCodes.empty());
  EXPECT_TRUE(Exists(installDir + kApplicationPath));
  // The archive is deleted after extraction, so only the extracted application remains.
  EXPECT_FALSE(Exists(installDir + kArchiveFileName));
  EXPECT_TRUE(Exists(shortcut));
  EXPECT_TRUE(ProbeComClass(kGridControlClass));

  // Until Finish starts it, the program and its folders are held: other
  // programs may run it but not change, move or remove it.
  ASSERT_TRUE(installed.held());
  const std::string program = installDir + kApplicationPath;
  const std::string appFolder = installDir + texts::kApplicationFolder;
  for (const char* operation : {"write", "rename", "delete"})
    EXPECT_EQ(AccessFromAnotherProgram(operation, program), ERROR_SHARING_VIOLATION) << operation;
  EXPECT_EQ(AccessFromAnotherProgram("read", program), 0);
  EXPECT_EQ(AccessFromAnotherProgram("rename", appFolder), ERROR_SHARING_VIOLATION);
  // The trailing backslash is cut so that the rename is tried on the install folder itself.
  EXPECT_EQ(AccessFromAnotherProgram("rename", installDir.substr(0, installDir.size() - 1)),
            ERROR_SHARING_VIOLATION);
  // Replacing the held program with an empty one releases what it held, after which another
  // program can write the file again.
  installed = InstalledProgram();
  EXPECT_EQ(AccessFromAnotherProgram("write", program), 0);

  CoUninitialize();
  const std::string systemFolder = SpecialFolderPath(kFolderSystem);
  // Unregisters the control silently with the system registration tool and deletes it and the
  // shortcut, so the next run again starts with the control unregistered.
  RunRegistrationTool(systemFolder, "/u /s \"" + systemFolder + kGridControlFile + "\"");
  DeleteFileA((systemFolder + kGridControlFile).c_str());
  DeleteFileA(shortcut.c_str());
}
}  // namespace
