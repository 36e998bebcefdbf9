#include "app/wizard_services.h"

#include <windows.h>
#include <shellapi.h>

#include <memory>

#include "app/program.h"
#include "install/install_worker.h"
#include "install/system_library.h"
#include "location/default_drive.h"
#include "location/show_disk_space.h"
#include "ui/message_box.h"

int WizardServices::IsUserAnAdmin() {
  using IsUserAnAdminFn = BOOL(WINAPI*)();
  auto isAdmin = SystemFunction<IsUserAnAdminFn>("shell32.dll", "IsUserAnAdmin");
  return isAdmin ? isAdmin() : 0;
}

void WizardServices::ShellOpen(const std::string& path) {
  using ShellExecuteFn = HINSTANCE(WINAPI*)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);
  auto execute = SystemFunction<ShellExecuteFn>("shell32.dll", "ShellExecuteA");
  // The program and its folders stay held while it starts, then let go.
  std::lock_guard<std::mutex> lock(installedLock_);
  // The empty working folder lets the application inherit the wizard's folder.
  if (execute) execute(nullptr, nullptr, path.c_str(), nullptr, "", SW_SHOWNORMAL);
  installed_ = InstalledProgram();
}

namespace {
DWORD WINAPI WorkerThread(void* parameter) {
  const std::unique_ptr<InstallEnvironment> environment(static_cast<InstallEnvironment*>(parameter));
  InstallWorker(*environment);
  return 0;
}
}  // namespace

void WizardServices::StartWorker(const std::string& installDir) {
  // The worker owns its copy of InstallDir: nothing it uses is released under it.
  auto environment = std::make_unique<InstallEnvironment>(InstallEnvironment{
      controls_, SystemMessageBox(), EndProgram, installDir, [this](InstalledProgram program) {
        std::lock_guard<std::mutex> lock(installedLock_);
        installed_ = std::move(program);
      }});
  const UniqueHandle thread(CreateThread(nullptr, 0, WorkerThread, environment.get(), 0, nullptr));
  // The thread owns the environment from here on.
  if (thread) environment.release();
}

void WizardServices::CloseWizard() { ::CloseWizard(); }

std::string WizardServices::ChooseDefaultDrive() { return ::ChooseDefaultDrive(); }

void WizardServices::ShowDiskSpace() { ::ShowDiskSpace(controls_); }
