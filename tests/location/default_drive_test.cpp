/*
 * Tests how the default install drive is chosen, with the drive-type and environment queries
 * replaced by lambdas. TypesOf turns a letter layout into a drive-type query, and Environment
 * counts reads of SystemDrive. Each case therefore checks both the drive chosen and whether the
 * variable was consulted. Two further tests run the real queries against the session's drives.
 */
#include "location/default_drive.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

// A disk layout by letter; letters not named have no drive.
using Layout = std::map<char, unsigned>;

DriveTypeQuery TypesOf(const Layout& layout) {
  return [layout](const std::string& drive) {
    // Only the two-character "X:" form looks up its letter; anything else, such as "C:\", maps to
    // '?', which no layout names, so it reports no drive.
    const auto found = layout.find(drive.size() == 2 && drive[1] == ':' ? drive[0] : '?');
    return found == layout.end() ? unsigned{DRIVE_NO_ROOT_DIR} : found->second;
  };
}

struct Environment {
  std::optional<std::string> systemDrive;
  int reads = 0;
  EnvironmentLookup Lookup() {
    return [this](const std::string& name) {
      EXPECT_EQ(name, "SystemDrive");
      ++reads;
      // An unset variable reads as an empty string, matching what EnvironmentValue returns for it
      // below.
      return systemDrive.value_or("");
    };
  }
};

constexpr unsigned kFixed = DRIVE_FIXED;

struct ChoiceCase {
  const char* what;
  Layout layout;
  std::optional<std::string> systemDrive;
  std::string expected;
  int reads;  // the variable is read only to drop the system disk or as the fallback
};

TEST(ChooseDefaultDrive, OutcomesForLayoutAndSystemDrive) {
  // The cases show the rule. With one fixed disk, that disk is returned and the variable is never
  // read. With several, the variable is read, an exact case-sensitive match is dropped, and the
  // first remaining disk is proposed. With none, the variable is returned as it stands.
  const ChoiceCase cases[] = {
      {"no fixed disk", {}, "C:", "C:", 1},
      {"no fixed disk, variable unset", {}, std::nullopt, "", 1},
      {"only disk is the system disk", {{'C', kFixed}}, "C:", "C:", 0},
      {"only disk is not the system disk", {{'D', kFixed}}, "C:", "D:", 0},
      {"system disk dropped", {{'C', kFixed}, {'D', kFixed}}, "C:", "D:", 1},
      {"first remaining, not first after the system disk",
       {{'C', kFixed}, {'D', kFixed}, {'E', kFixed}}, "D:", "C:", 1},
      {"variable unset", {{'C', kFixed}, {'D', kFixed}}, std::nullopt, "C:", 1},
      {"lower-case variable matches nothing", {{'C', kFixed}, {'D', kFixed}}, "c:", "C:", 1},
      {"trailing backslash matches nothing", {{'C', kFixed}, {'D', kFixed}}, "C:\\", "C:", 1},
      {"removable, CD-ROM, network, RAM and unknown drives are never proposed",
       {{'A', DRIVE_REMOVABLE}, {'B', DRIVE_CDROM}, {'C', DRIVE_REMOTE}, {'E', DRIVE_RAMDISK},
        {'F', DRIVE_UNKNOWN}, {'G', kFixed}, {'H', kFixed}},
       "H:", "G:", 1},
      {"only non-fixed drives: the variable unchanged",
       {{'A', DRIVE_REMOVABLE}, {'C', DRIVE_REMOTE}, {'D', DRIVE_CDROM}}, "c:\\", "c:\\", 1},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.what);
    Environment environment{c.systemDrive};
    EXPECT_EQ(ChooseDefaultDrive(TypesOf(c.layout), environment.Lookup()), c.expected);
    EXPECT_EQ(environment.reads, c.reads);
  }
}

TEST(ListFixedDrives, ProbesEveryLetterWithoutBackslashInOrder) {
  std::vector<std::string> probed;
  const Layout layout{{'Z', kFixed}, {'C', kFixed}, {'D', DRIVE_CDROM}, {'M', kFixed}};
  const auto drives = ListFixedDrives([&](const std::string& drive) {
    probed.push_back(drive);
    return TypesOf(layout)(drive);
  });

  std::vector<std::string> letters;
  // Expects all 26 letters from A to Z, each probed as "X:" with no backslash.
  for (char letter = 'A'; letter <= 'Z'; ++letter) letters.push_back({letter, ':'});
  EXPECT_EQ(probed, letters);
  // Fixed disks come back in letter order, and the CD-ROM at D: is left out.
  EXPECT_EQ(drives, (std::vector<std::string>{"C:", "M:", "Z:"}));
}

// The session's prefix: C: is the system disk, D: a fixed disk, no Z:.
TEST(ChooseDefaultDrive, ProposesDInTheTestPrefix) {
  EXPECT_EQ(ListFixedDrives(), (std::vector<std::string>{"C:", "D:"}));
  EXPECT_EQ(EnvironmentValue("SystemDrive"), "C:");
  EXPECT_EQ(ChooseDefaultDrive(), "D:");
}

TEST(EnvironmentValue, UnsetEmptyAndLongValues) {
  const std::string longValue(700, 'x');
  struct Case {
    const char* value;  // nullptr: not set
    std::string expected;
  } const cases[] = {{nullptr, ""}, {"", ""}, {"D:", "D:"}, {longValue.c_str(), longValue}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected.size());
    // Passing nullptr deletes the variable, so the first case tests the unset form. Unset and
    // empty both give "", and 700 characters come back whole.
    ASSERT_TRUE(SetEnvironmentVariableA("VARLO_LOCATION_TEST", c.value));
    EXPECT_EQ(EnvironmentValue("VARLO_LOCATION_TEST"), c.expected);
  }
  // Deletes the variable again so it does not outlive the test.
  SetEnvironmentVariableA("VARLO_LOCATION_TEST", nullptr);
}

}  // namespace
