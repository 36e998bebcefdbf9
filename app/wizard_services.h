#pragma once

#include <mutex>

#include "app/page_flow.h"
#include "install/installed_program.h"
#include "ui/control_properties.h"

// The page flow's services on the real system.
class WizardServices final : public PageFlowServices {
 public:
  explicit WizardServices(ControlProperties& controls) : controls_(controls) {}
  int IsUserAnAdmin() override;
  void ShellOpen(const std::string& path) override;
  void StartWorker(const std::string& installDir) override;
  void CloseWizard() override;
  std::string ChooseDefaultDrive() override;
  void ShowDiskSpace() override;

 private:
  ControlProperties& controls_;
  // What the worker installed, held until Finish has started it. The worker
  // hands it over; the user-interface thread takes it.
  std::mutex installedLock_;
  InstalledProgram installed_;
};
