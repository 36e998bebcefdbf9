#pragma once

#include <string>

#include "ui/control_properties.h"
#include "ui/message_box.h"

// What the page flow asks of the rest of the program; tests replace it.
class PageFlowServices {
 public:
  virtual ~PageFlowServices() = default;
  // IsUserAnAdmin of the shell; only exactly 1 means administrator rights.
  virtual int IsUserAnAdmin() = 0;
  // ShellExecuteA: no owner, default verb, no parameters, empty working
  // folder, SW_SHOWNORMAL; the result is ignored.
  virtual void ShellOpen(const std::string& path) = 0;
  // Starts InstallWorker on a new thread with its own copy of InstallDir.
  virtual void StartWorker(const std::string& installDir) = 0;
  // Asynchronous request to destroy the wizard window.
  virtual void CloseWizard() = 0;
  virtual std::string ChooseDefaultDrive() = 0;
  // Fills the free and total space labels from the path box.
  virtual void ShowDiskSpace() = 0;
};

// The page-flow state machine: WizardStep, SlideBusy, InstallDir,
// DefaultDrive and the handlers bound to the window's events.
class PageFlow {
 public:
  PageFlow(ControlProperties& controls, MessageBoxService& messages, PageFlowServices& services);

  void OnWizardCreated();
  void OnNextClick();
  void OnInstallClick();
  void OnCloseClick();
  void OnFinishClick();
  void OnSlideOutTick();
  void OnSlideInTick();

  int WizardStep() const { return wizardStep_; }
  int SlideBusy() const { return slideBusy_; }
  const std::string& InstallDir() const { return installDir_; }
  const std::string& DefaultDrive() const { return defaultDrive_; }

  // Exit clean-up: releases DefaultDrive and InstallDir.
  void ReleaseTexts();

 private:
  ControlProperties& controls_;
  MessageBoxService& messages_;
  PageFlowServices& services_;
  int wizardStep_ = 0;
  int slideBusy_ = 0;
  bool workerStarted_ = false;
  std::string installDir_;
  std::string defaultDrive_;
};
