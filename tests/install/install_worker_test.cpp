#include <gtest/gtest.h>
#include <windows.h>
#include <objbase.h>

#include <string>
#include <thread>
#include <vector>

#include "install/grid_control.h"
#include "install/install_worker.h"
#include "install/shell_folder_path.h"
#include "scratch_folder.h"
#include "support/fake_controls.h"

namespace {
// Steps that only record what they were asked, and answer from the case.
class FakeSteps : public InstallSteps {
 public:
  bool writeSucceeds = true;
  int extractResult = 1;
  std::string desktop = "C:\\Users\\a.b\\Desktop\\";
  bool gridSucceeds = true;
  std::vector<std::string> calls;

  void InitializeCom() override { calls.push_back("CoInitialize"); }
  void UninitializeCom() override { calls.push_back("CoUninitialize"); }
  void CreateFolderChain(const std::string& path) override { calls.push_back("chain " + path); }
  bool WriteArchive(const std::string& path) override {
    calls.push_back("write " + path);
    return writeSucceeds;
  }
  int ExtractArchive(const std::string& archive, const std::string& dest) override {
    calls.push_back("extract " + archive + " > " + dest);
    return extractResult;
  }
  void DeleteArchive(const std::string& path) override { calls.push_back("delete " + path); }
  std::string DesktopFolder() override {
    calls.push_back("desktop");
    return desktop;
  }
  bool CreateShortcut(const std::string& name, const std::string& target) override {
    calls.push_back("shortcut " + name + " > " + target);
    return false;  // ignored by the worker
  }
  bool EnsureGridControl(MessageBoxService&, const std::function<void(int)>& endProgram) override {
    calls.push_back("grid");
    if (!gridSucceeds) endProgram(0);
    return gridSucceeds;
  }
};

const std::string kDir = "D:\\Varlo软件\\";
const std::string kZip = kDir + "zwj.zip";
const std::string kTarget = kDir + "Varlo房产中介系统网络版\\Varlo房产中介系统.exe";

TEST(InstallWorker, StagesWidthsAndStops) {
  struct Case {
    const char* name;
    bool writeSucceeds;
    int extractResult;
    std::string desktop;
    bool gridSucceeds;
    std::vector<int> widths;
    std::string notice;  // empty: none
    bool ended;          // endProgram(0) called
    std::vector<std::string> calls;
  };
  const std::string shortcut = "shortcut C:\\Users\\a.b\\Desktop\\Varlo房产中介系统 > " + kTarget;
  const Case cases[] = {
      {"complete", true, 1, "C:\\Users\\a.b\\Desktop\\", true, {20, 100, 150, 170, 210, 250}, "", false,
       {"CoInitialize", "chain " + kDir, "write " + kZip, "extract " + kZip + " > " + kDir, "delete " + kZip,
        "desktop", shortcut, "grid", "CoUninitialize"}},
      {"no desktop folder", true, 1, "", true, {20, 100, 150, 170, 210, 250}, "", false,
       {"CoInitialize", "chain " + kDir, "write " + kZip, "extract " + kZip + " > " + kDir, "delete " + kZip,
        "desktop", "shortcut Varlo房产中介系统 > " + kTarget, "grid", "CoUninitialize"}},
      {"write fails", false, 1, "C:\\", true, {20}, "安装失败。无写入文件权限！", false,
       {"CoInitialize", "chain " + kDir, "write " + kZip, "CoUninitialize"}},
      {"extract fails", true, 0, "C:\\", true, {20, 100}, "安装失败。解压文件出错！", false,
       {"CoInitialize", "chain " + kDir, "write " + kZip, "extract " + kZip + " > " + kDir, "delete " + kZip,
        "CoUninitialize"}},
      {"archive missing at extraction", true, -1, "C:\\", true, {20, 100}, "安装失败。解压文件出错！", false,
       {"CoInitialize", "chain " + kDir, "write " + kZip, "extract " + kZip + " > " + kDir, "delete " + kZip,
        "CoUninitialize"}},
      {"grid fails", true, 1, "C:\\Users\\a.b\\Desktop\\", false, {20, 100, 150, 170, 210}, "", true,
       {"CoInitialize", "chain " + kDir, "write " + kZip, "extract " + kZip + " > " + kDir, "delete " + kZip,
        "desktop", shortcut, "grid", "CoUninitialize"}},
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
    steps.gridSucceeds = c.gridSucceeds;

    InstallWorker({controls, messages, [&](int code) { endCodes.push_back(code); }, kDir}, steps);

    EXPECT_EQ(controls.Writes(ControlId::进度条效果, FakeControls::Property::Width), c.widths);
    const bool finished = c.widths.size() == 6;
    EXPECT_EQ(controls.Visible(ControlId::完成打开), finished);
    // Nothing but the fill and the Finish button is written.
    EXPECT_EQ(controls.writes.size(), c.widths.size() + (finished ? 1 : 0));
    EXPECT_EQ(steps.calls, c.calls);
    EXPECT_EQ(endCodes, c.ended ? std::vector<int>{0} : std::vector<int>{});
    if (c.notice.empty()) {
      EXPECT_TRUE(messages.shown.empty());
    } else {
      ASSERT_EQ(messages.shown.size(), 1u);
      EXPECT_EQ(messages.shown[0].text, c.notice);
      EXPECT_EQ(messages.shown[0].caption, "提示");
      EXPECT_EQ(messages.shown[0].flags, 0u);  // OK, no icon
    }
  }
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The whole installation with the real steps and the embedded blocks, on its
// own thread as the wizard runs it, into a folder that does not exist yet.
TEST(InstallWorker, InstallsTheEmbeddedApplication) {
  CoInitialize(nullptr);
  ASSERT_FALSE(ProbeComClass(kGridControlClass)) << "the grid control is registered already";
  ScratchFolder scratch;
  const std::string installDir = scratch.path() + "\\Varlo软件\\";
  const std::string shortcut = SpecialFolderPath(kFolderDesktop) + kShortcutName + ".lnk";
  DeleteFileA(shortcut.c_str());
  FakeControls controls;
  RecordingMessageBox messages;
  std::vector<int> endCodes;

  std::thread worker([&] {
    InstallWorker({controls, messages, [&](int code) { endCodes.push_back(code); }, installDir});
  });
  worker.join();

  EXPECT_EQ(controls.Writes(ControlId::进度条效果, FakeControls::Property::Width),
            (std::vector<int>{20, 100, 150, 170, 210, 250}));
  EXPECT_TRUE(controls.Visible(ControlId::完成打开));
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(endCodes.empty());
  EXPECT_TRUE(Exists(installDir + kApplicationPath));
  EXPECT_FALSE(Exists(installDir + kArchiveFileName));
  EXPECT_TRUE(Exists(shortcut));
  EXPECT_TRUE(ProbeComClass(kGridControlClass));

  CoUninitialize();
  const std::string systemFolder = SpecialFolderPath(kFolderSystem);
  RunRegistrationTool(systemFolder, "/u /s \"" + systemFolder + kGridControlFile + "\"");
  DeleteFileA((systemFolder + kGridControlFile).c_str());
  DeleteFileA(shortcut.c_str());
}
}  // namespace
