/*
 * Tests the shortcut helpers: the rule that adds .lnk to a name, and CreateShortcut, whose links
 * are read back through the shell's link object and from the raw header. Each test works in a
 * scratch folder with COM initialised for the test. The cases cover the target and the defaults,
 * replacement on a second run, the extras, and the name length limit.
 */
#include <gtest/gtest.h>
#include <windows.h>
#include <shlobj.h>

#include <string>

#include "install/ansi_text.h"
#include "install/shortcut.h"
#include "scratch_folder.h"

namespace {
// "誠" is D5 5C in GBK: its second byte is a backslash, not a separator.
TEST(Shortcut, FileNameRule) {
  struct Case { std::string in, out; };
  // A name gets .lnk only when its last part has no extension. A dot in a folder name does not
  // count, and the GBK trail byte of 誠 is not taken as a separator, so a.誠 keeps its extension.
  const Case cases[] = {
      {"C:\\Users\\a.b\\Desktop\\Varlo房产中介系统", "C:\\Users\\a.b\\Desktop\\Varlo房产中介系统.lnk"},
      {"Varlo房产中介系统", "Varlo房产中介系统.lnk"},
      {"C:\\x\\app.lnk", "C:\\x\\app.lnk"},
      {"C:\\x\\app.v2", "C:\\x\\app.v2"},
      {"C:\\x\\a.誠", "C:\\x\\a.誠"},
      {"C:\\x.y\\誠", "C:\\x.y\\誠.lnk"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShortcutFileName(c.in), c.out) << c.in;
}

struct Link {
  bool loaded = false;
  std::string path, workingFolder, arguments, description;
};

// The show command as the file holds it (offset 60 of the link header): the
// shell reads every value but 1, 3 and 7 back as 1.
long StoredShowCommand(const std::string& file) {
  long value = -1;
  HANDLE handle = CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return value;
  unsigned char header[64];
  DWORD read = 0;
  if (ReadFile(handle, header, sizeof header, &read, nullptr) && read == sizeof header)
    value = header[60] | header[61] << 8 | header[62] << 16 | static_cast<long>(header[63]) << 24;
  CloseHandle(handle);
  return value;
}

Link ReadLink(const std::string& file) {
  Link link;
  IShellLinkA* shellLink = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                              reinterpret_cast<void**>(&shellLink))))
    return link;
  IPersistFile* persist = nullptr;
  if (SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist)))) {
    if (SUCCEEDED(persist->Load(WideFromAnsi(file).c_str(), STGM_READ))) {
      link.loaded = true;
      // One buffer is reused and cleared before each getter, so a getter that writes nothing gives
      // an empty string; SLGP_RAWPATH returns the path as stored, without expanding environment
      // strings.
      char text[INFOTIPSIZE] = "";
      shellLink->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
      link.path = text;
      text[0] = '\0';
      shellLink->GetWorkingDirectory(text, MAX_PATH);
      link.workingFolder = text;
      text[0] = '\0';
      shellLink->GetArguments(text, sizeof text);
      link.arguments = text;
      text[0] = '\0';
      shellLink->GetDescription(text, sizeof text);
      link.description = text;
    }
    persist->Release();
  }
  shellLink->Release();
  return link;
}

// Counts matches of a wildcard pattern; no match gives 0.
int CountFiles(const std::string& pattern) {
  int count = 0;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return 0;
  do ++count;
  while (FindNextFileA(search, &found));
  FindClose(search);
  return count;
}

void Touch(const std::string& path) {
  // Makes an empty file, replacing one of that name, so that each shortcut has an existing target.
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
}

class ShortcutFile : public testing::Test {
 protected:
  void SetUp() override { CoInitialize(nullptr); }
  void TearDown() override { CoUninitialize(); }
  ScratchFolder scratch;
};

TEST_F(ShortcutFile, PointsAtTheTargetAndIsReplacedOnASecondRun) {
  const std::string first = scratch.path() + "\\Varlo房产中介系统.exe";
  const std::string second = scratch.path() + "\\第二.exe";
  Touch(first);
  Touch(second);
  const std::string name = scratch.path() + "\\Varlo房产中介系统";

  ASSERT_TRUE(CreateShortcut(name, first));
  Link link = ReadLink(name + ".lnk");
  ASSERT_TRUE(link.loaded);
  EXPECT_EQ(link.path, first);
  // The defaults: shown normally, and no working folder, arguments or description.
  EXPECT_EQ(StoredShowCommand(name + ".lnk"), SW_SHOW);
  EXPECT_EQ(link.workingFolder, "");
  EXPECT_EQ(link.arguments, "");
  EXPECT_EQ(link.description, "");

  ASSERT_TRUE(CreateShortcut(name, second));
  // A second run with the same name replaces the link: one .lnk remains, and it points at the new
  // target.
  EXPECT_EQ(CountFiles(scratch.path() + "\\*.lnk"), 1);
  EXPECT_EQ(ReadLink(name + ".lnk").path, second);
}

TEST_F(ShortcutFile, CarriesTheExtrasItIsGiven) {
  const std::string target = scratch.path() + "\\app.exe";
  Touch(target);
  ShortcutExtras extras;
  extras.description = "说明";
  extras.arguments = "/x 1";
  extras.workingFolder = scratch.path();
  ASSERT_TRUE(CreateShortcut(scratch.path() + "\\app", target, extras));
  const Link link = ReadLink(scratch.path() + "\\app.lnk");
  EXPECT_EQ(link.description, "说明");
  EXPECT_EQ(link.arguments, "/x 1");
  EXPECT_EQ(link.workingFolder, scratch.path());
}

TEST_F(ShortcutFile, NameLengthLimit) {
  const std::string target = scratch.path() + "\\app.exe";
  Touch(target);
  const std::string folder = scratch.path() + "\\";
  // Names whose full file name, ".lnk" included, is 259 and 260 bytes.
  const size_t longest = kShortcutNameLimit - folder.size() - 4;
  ASSERT_LT(longest, 250u);
  const std::string fits = folder + std::string(longest, 'a');
  const std::string tooLong = folder + std::string(longest + 1, 'b');

  // One byte over the limit fails and leaves no file, while the longest fitting name makes a link
  // that loads.
  EXPECT_FALSE(CreateShortcut(tooLong, target));
  EXPECT_EQ(CountFiles(folder + "b*"), 0);
  EXPECT_TRUE(CreateShortcut(fits, target));
  EXPECT_TRUE(ReadLink(fits + ".lnk").loaded);
}
}  // namespace
