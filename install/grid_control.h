#pragma once

#include <functional>
#include <string>

#include "payload/embedded_block.h"
#include "ui/message_box.h"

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

// Makes sure the Grid class can be created. When it cannot, `image` (the
// control file) is staged in a fresh file of this program's own in the user's
// temporary folder, copied into the system folder as FlexCell.ocx, and
// registered with the system's regsvr32. True when the class can be created;
// otherwise an error box, then endProgram(0), which never returns in the
// wizard; false where it does (tests).
bool EnsureGridControl(const EmbeddedBlock& image, MessageBoxService& messages,
                       const std::function<void(int)>& endProgram);

// Runs `systemFolder` + "regsvr32.exe" with `arguments`, hidden, and waits for
// it without a time limit. False when it could not be started.
bool RunRegistrationTool(const std::string& systemFolder, const std::string& arguments);
