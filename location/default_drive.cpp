/*
 * Proposes a drive for the install folder. It scans letters A to Z for fixed disks, drops the
 * system drive when more than one is found, and otherwise falls back to the SystemDrive variable.
 * Drive types and environment lookups come in as functions, so the choice can run without the real
 * system.
 */
#include "location/default_drive.h"

#include <windows.h>

#include <algorithm>

std::vector<std::string> ListFixedDrives(const DriveTypeQuery& driveType) {
  std::vector<std::string> drives;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::string drive{letter, ':'};
    if (driveType(drive) == DRIVE_FIXED) drives.push_back(drive);
  }
  return drives;
}

std::vector<std::string> ListFixedDrives() {
  return ListFixedDrives([](const std::string& drive) { return GetDriveTypeA(drive.c_str()); });
}

std::string ChooseDefaultDrive(const DriveTypeQuery& driveType, const EnvironmentLookup& environment) {
  std::vector<std::string> drives = ListFixedDrives(driveType);
  // A lone fixed disk is proposed even when it is the system disk.
  if (drives.size() > 1) {
    const std::string systemDrive = environment("SystemDrive");
    const auto found = std::find(drives.begin(), drives.end(), systemDrive);
    // Example: fixed C: and D: with SystemDrive "C:" leave D:. If SystemDrive were "c:", the
    // exact-match find would miss and C: would stay first.
    if (found != drives.end()) drives.erase(found);
  }
  if (!drives.empty()) return drives.front();
  return environment("SystemDrive");
}

std::string ChooseDefaultDrive() {
  return ChooseDefaultDrive([](const std::string& drive) { return GetDriveTypeA(drive.c_str()); },
                            EnvironmentValue);
}

std::string EnvironmentValue(const std::string& name) {
  std::string value(64, '\0');
  for (;;) {
    const DWORD length = GetEnvironmentVariableA(name.c_str(), &value[0], static_cast<DWORD>(value.size()));
    if (length == 0) return {};
    // Too small a buffer: the answer is the size needed, counting the NUL.
    if (length < value.size()) {
      // On success the length excludes the NUL and is smaller than the buffer, so trimming to it
      // drops the unused padding.
      value.resize(length);
      return value;
    }
    value.resize(length);
  }
}
