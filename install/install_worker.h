#pragma once

#include <functional>
#include <string>

#include "install/extract_archive.h"
#include "install/grid_control.h"
#include "install/install_failure.h"
#include "install/installed_program.h"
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
  // Receives the installed program, held, just before the Finish button shows.
  std::function<void(InstalledProgram)> keepInstalledProgram;
};

// The worker's stages as platform operations, so the order, the progress
// widths and the stops can be checked without touching a disk. The real
// stages keep the install folder, the archive and the extracted program open
// between calls.
class InstallSteps {
 public:
  virtual ~InstallSteps() = default;
  virtual void InitializeCom() = 0;    // CoInitialize for this thread
  virtual void UninitializeCom() = 0;  // CoUninitialize
  virtual void CreateFolderChain(const std::string& path) = 0;
  // Opens the install folder (never a link) and writes PayloadArchive into it
  // as zwj.zip, through a handle no other program can share.
  virtual Status WriteArchive(const std::string& installDir) = 0;
  // Extracts the written archive into the install folder, holding the program.
  virtual ExtractReport ExtractArchive() = 0;
  virtual void DeleteArchive() = 0;
  virtual std::string DesktopFolder() = 0;  // SpecialFolderPath(0)
  virtual bool CreateShortcut(const std::string& name, const std::string& target) = 0;
  virtual GridReport EnsureGridControl() = 0;
  virtual InstalledProgram TakeInstalledProgram() = 0;
};

constexpr char kArchiveFileName[] = "zwj.zip";
// The installed application, relative to InstallDir; Finish opens it as well.
using texts::kApplicationPath;
using texts::kShortcutName;

// The installation on the calling thread: folder chain, archive write,
// extraction, archive deletion, desktop shortcut, grid control, widening the
// progress fill to 20, 100, 150, 170, 210 and 250 and then showing the Finish
// button. What the user is told about a failure is decided here: a failed
// write or extraction shows a notice and stops the worker; a grid control
// that cannot be registered shows an error box and ends the program.
void InstallWorker(const InstallEnvironment& env, InstallSteps& steps);

// The same with the real steps (install_steps.cpp).
void InstallWorker(const InstallEnvironment& env);
