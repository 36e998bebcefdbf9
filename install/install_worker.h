#pragma once

#include <functional>
#include <string>

#include "ui/control_properties.h"
#include "ui/message_box.h"
#include "ui/user_texts.h"

// What the worker needs from the program; the app fills it before it starts
// the worker thread.
struct InstallEnvironment {
  ControlProperties& controls;           // the window's property interface
  MessageBoxService& messages;
  std::function<void(int)> endProgram;   // EndProgram(code); never returns in the wizard
  std::string installDir;                // InstallDir: the worker's own copy, ends in a backslash
};

// The worker's stages as platform operations, so the order, the progress
// widths and the stops can be checked without touching a disk.
class InstallSteps {
 public:
  virtual ~InstallSteps() = default;
  virtual void InitializeCom() = 0;    // CoInitialize for this thread
  virtual void UninitializeCom() = 0;  // CoUninitialize
  virtual void CreateFolderChain(const std::string& path) = 0;
  virtual bool WriteArchive(const std::string& path) = 0;  // PayloadArchive to `path`
  virtual int ExtractArchive(const std::string& archivePath, const std::string& destFolder) = 0;
  virtual void DeleteArchive(const std::string& path) = 0;
  virtual std::string DesktopFolder() = 0;  // SpecialFolderPath(0)
  virtual bool CreateShortcut(const std::string& name, const std::string& target) = 0;
  // True when the grid control can be created; false after endProgram(0).
  virtual bool EnsureGridControl(MessageBoxService& messages, const std::function<void(int)>& endProgram) = 0;
};

// Fixed names of the installation.
constexpr char kArchiveFileName[] = "zwj.zip";
// The installed application, relative to InstallDir; Finish opens it as well.
using texts::kApplicationPath;
using texts::kShortcutName;

// The installation on the calling thread: folder chain, archive write,
// extraction, archive deletion, desktop shortcut, grid control, widening the
// progress fill to 20, 100, 150, 170, 210 and 250 and then showing the Finish
// button. A failed write or extraction shows a notice and stops the worker.
void InstallWorker(const InstallEnvironment& env, InstallSteps& steps);

// The same with the real steps (install_steps.cpp).
void InstallWorker(const InstallEnvironment& env);
