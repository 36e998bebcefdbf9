#pragma once

#include <optional>
#include <string>

#include "install/install_failure.h"
#include "payload/embedded_block.h"

// The grid control's Grid class, and the file name the control goes by.
constexpr char kGridControlClass[] = "{8D5C9699-5672-4CB4-901F-A26D3FD2F3E6}";
constexpr char kGridControlFile[] = "FlexCell.ocx";
// Error box of this step: MB_ICONHAND | MB_SETFOREGROUND (the message service
// adds MB_TASKMODAL).
constexpr unsigned kGridErrorFlags = 0x00010010;

// True when an instance of the class (a class id in braces or a ProgID) can
// be created and put into the running state; the instance is released again.
// The calling thread must have COM initialised.
bool ProbeComClass(const std::string& classText);

enum class GridOutcome { AlreadyRegistered, Registered, Failed };

struct GridReport {
  GridOutcome outcome;
  std::optional<Failure> placement;  // why FlexCell.ocx could not be written, if it could not
};

// Makes sure the Grid class can be created. When it cannot, `image` (the
// control file) is written from memory straight into the system folder as
// FlexCell.ocx, held unchanged while the system's regsvr32 registers it, and
// the class is probed again. Reports the outcome; the caller decides what the
// user is told.
GridReport EnsureGridControl(const EmbeddedBlock& image);

// Runs `systemFolder` + "regsvr32.exe" by its full, quoted path with
// `arguments`, hidden, in `systemFolder` as its current folder (so a
// control's dependencies are never looked for where the wizard was started),
// and waits for it without a time limit. False when it could not be started.
bool RunRegistrationTool(const std::string& systemFolder, const std::string& arguments);
