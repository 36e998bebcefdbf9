#pragma once

#include <functional>
#include <string>
#include <vector>

// The platform's answer for a drive named "X:" (GetDriveTypeA), and the value
// of an environment variable ("" when unset or empty). Tests pass their own.
using DriveTypeQuery = std::function<unsigned(const std::string& drive)>;
using EnvironmentLookup = std::function<std::string(const std::string& name)>;

// The fixed disks "A:".."Z:" in letter order.
std::vector<std::string> ListFixedDrives(const DriveTypeQuery& driveType);
std::vector<std::string> ListFixedDrives();

// The drive proposed for the install folder: the first fixed disk once the
// system disk is left out (kept when it is the only one), else the value of
// "SystemDrive" as the environment holds it, which may be empty.
std::string ChooseDefaultDrive(const DriveTypeQuery& driveType, const EnvironmentLookup& environment);
std::string ChooseDefaultDrive();

// GetEnvironmentVariableA; "" when the variable is not set.
std::string EnvironmentValue(const std::string& name);
