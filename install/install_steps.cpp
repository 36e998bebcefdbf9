#include <windows.h>
#include <objbase.h>

#include "install/embedded_file.h"
#include "install/extract_archive.h"
#include "install/folder_chain.h"
#include "install/grid_control.h"
#include "install/install_worker.h"
#include "install/shortcut.h"
#include "install/shell_folder_path.h"
#include "install/system_library.h"
#include "payload/embedded_block.h"

// The worker's real steps. Kept apart from the step sequence so that tests of
// the sequence link without the embedded blocks.
namespace {
class SystemInstallSteps final : public InstallSteps {
 public:
  void InitializeCom() override {
    if (const auto initialize = SystemFunction<decltype(&CoInitialize)>("ole32.dll", "CoInitialize"))
      initialize(nullptr);
  }
  void UninitializeCom() override {
    if (const auto uninitialize = SystemFunction<decltype(&CoUninitialize)>("ole32.dll", "CoUninitialize"))
      uninitialize();
  }
  void CreateFolderChain(const std::string& path) override { ::CreateFolderChain(path); }
  bool WriteArchive(const std::string& path) override { return WriteEmbeddedFile(path, {&PayloadArchive}); }
  int ExtractArchive(const std::string& archivePath, const std::string& destFolder) override {
    return ::ExtractArchive(archivePath, destFolder);
  }
  void DeleteArchive(const std::string& path) override { DeleteFileA(path.c_str()); }
  std::string DesktopFolder() override { return SpecialFolderPath(kFolderDesktop); }
  bool CreateShortcut(const std::string& name, const std::string& target) override {
    return ::CreateShortcut(name, target);
  }
  bool EnsureGridControl(MessageBoxService& messages, const std::function<void(int)>& endProgram) override {
    return ::EnsureGridControl(GridControlImage, messages, endProgram);
  }
};
}  // namespace

void InstallWorker(const InstallEnvironment& env) {
  SystemInstallSteps steps;
  InstallWorker(env, steps);
}
