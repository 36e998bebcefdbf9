#include <gtest/gtest.h>
#include <windows.h>
#include <objbase.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "install/grid_control.h"
#include "process_probe.h"
#include "scratch_folder.h"

namespace {
using Bytes = std::vector<unsigned char>;

// The stand-in FlexCell.ocx, carried in this test's resources.
Bytes StandIn() {
  HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(10));  // RT_RCDATA
  HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
  const auto* data = static_cast<const unsigned char*>(loaded ? LockResource(loaded) : nullptr);
  return data ? Bytes(data, data + SizeofResource(nullptr, found)) : Bytes();
}

// Bytes laid out as the program image carries a block: kind 1, count, data.
class Block {
 public:
  explicit Block(const Bytes& bytes) : storage_(2 + (bytes.size() + 3) / 4) {
    storage_[0] = 1;
    storage_[1] = static_cast<uint32_t>(bytes.size());
    if (!bytes.empty()) std::memcpy(&storage_[2], bytes.data(), bytes.size());
  }
  const EmbeddedBlock& get() const { return *reinterpret_cast<const EmbeddedBlock*>(storage_.data()); }

 private:
  std::vector<uint32_t> storage_;
};

Bytes ReadAll(const std::string& path) {
  Bytes bytes;
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return bytes;
  unsigned char buffer[65536];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) bytes.insert(bytes.end(), buffer, buffer + read);
  CloseHandle(file);
  return bytes;
}

void WriteAll(const std::string& path, const Bytes& bytes) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Staging files this program makes are named vfc*.tmp in the temporary folder.
int StagingFiles() {
  char temp[MAX_PATH + 1] = "";
  GetTempPathA(sizeof temp, temp);
  int count = 0;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((std::string(temp) + "vfc*.tmp").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return 0;
  do ++count;
  while (FindNextFileA(search, &found));
  FindClose(search);
  return count;
}

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

class GridControl : public testing::Test {
 protected:
  void SetUp() override {
    char folder[MAX_PATH] = "";
    GetSystemDirectoryA(folder, MAX_PATH);
    systemFolder = std::string(folder) + "\\";
    finalPath = systemFolder + "FlexCell.ocx";
    standIn = StandIn();
    ASSERT_GT(standIn.size(), 1024u);
    GetCurrentDirectoryA(MAX_PATH, startFolder);
    CoInitialize(nullptr);
    // Start from a machine without the control.
    ASSERT_FALSE(ProbeComClass(kGridControlClass));
    ASSERT_FALSE(Exists(finalPath));
  }
  void TearDown() override {
    CoUninitialize();  // lets go of a loaded stand-in before its file is removed
    for (const std::string& registered : {finalPath, ownCopy})
      if (Exists(registered)) RunRegistrationTool(systemFolder, "/u /s " + Quoted(registered));
    DeleteFileA(finalPath.c_str());
    // Leave the scratch folder so it can be removed; a test started in a
    // Unix folder under Wine cannot enter that folder again.
    if (!SetCurrentDirectoryA(startFolder)) SetCurrentDirectoryA(systemFolder.c_str());
  }

  // Registers the stand-in from a file of the test's own, not the system folder.
  void RegisterOwnCopy() {
    ownCopy = scratch.path() + "\\registered.ocx";
    WriteAll(ownCopy, standIn);
    ASSERT_TRUE(RunRegistrationTool(systemFolder, "/s " + Quoted(ownCopy)));
  }

  GridReport Ensure(const Bytes& image) {
    const Block block(image);
    return EnsureGridControl(block.get());
  }

  ScratchFolder scratch;
  char startFolder[MAX_PATH] = "";
  std::string systemFolder, finalPath, ownCopy;
  Bytes standIn;
};

TEST_F(GridControl, ProbeByClassIdOrProgId) {
  struct Case { std::string text; bool unregistered, registered; };
  const Case cases[] = {
      {kGridControlClass, false, true},
      {"FlexCell.Grid", false, true},
      {"{8D5C9699-5672-4CB4-901F-A26D3FD2F3E7}", false, false},  // a neighbouring id
      {"{00021401-0000-0000-C000-000000000046}", true, true},    // the shell's link class
      {"{not a class id}", false, false},
      {"No.Such.ProgId", false, false},
      {"", false, false},
  };
  for (const Case& c : cases) EXPECT_EQ(ProbeComClass(c.text), c.unregistered) << c.text;
  RegisterOwnCopy();
  for (const Case& c : cases) EXPECT_EQ(ProbeComClass(c.text), c.registered) << c.text << " (registered)";
  RunRegistrationTool(systemFolder, "/u /s " + Quoted(ownCopy));
  for (const Case& c : cases) EXPECT_EQ(ProbeComClass(c.text), c.unregistered) << c.text << " (unregistered again)";
}

TEST_F(GridControl, AlreadyRegisteredTouchesNothing) {
  RegisterOwnCopy();
  const int staging = StagingFiles();
  EXPECT_EQ(Ensure(Bytes(4096, 0xCC)).outcome, GridOutcome::AlreadyRegistered);
  EXPECT_FALSE(Exists(finalPath));
  EXPECT_EQ(StagingFiles(), staging);
}

// A FlexCell.ocx beside the wizard (start-up makes the wizard's folder the
// current one) and a stale one in the system folder: the embedded image
// replaces the stale one straight from memory, nothing passes through the
// temporary folder, and the user's file is neither used nor removed.
TEST_F(GridControl, MissingControlIsPlacedFromTheEmbeddedImageAndRegistered) {
  const Bytes planted = {'p', 'l', 'a', 'n', 't', 'e', 'd'};
  const std::string beside = scratch.path() + "\\" + kGridControlFile;
  WriteAll(beside, planted);
  ASSERT_TRUE(SetCurrentDirectoryA(scratch.path().c_str()));
  WriteAll(finalPath, Bytes(100, 0x5A));
  const int staging = StagingFiles();

  const GridReport report = Ensure(standIn);
  EXPECT_EQ(report.outcome, GridOutcome::Registered);
  EXPECT_FALSE(report.placement.has_value());
  EXPECT_TRUE(ReadAll(finalPath) == standIn);
  EXPECT_TRUE(ProbeComClass(kGridControlClass));
  EXPECT_TRUE(ReadAll(beside) == planted);
  EXPECT_EQ(StagingFiles(), staging);
}

TEST_F(GridControl, FailuresAreReportedWithTheirCause) {
  struct Case {
    const char* name;
    Bytes image;
    bool folderInTheWay;  // a folder named FlexCell.ocx in the system folder
    bool placed;          // the image reached the system folder
  };
  const Case cases[] = {
      {"image is not a DLL", Bytes(4096, 0xCC), false, true},
      {"empty image", Bytes(), false, true},
      {"a folder of the control's name", standIn, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.folderInTheWay) ASSERT_TRUE(CreateDirectoryA(finalPath.c_str(), nullptr));
    const GridReport report = Ensure(c.image);

    EXPECT_EQ(report.outcome, GridOutcome::Failed);
    EXPECT_EQ(report.placement.has_value(), !c.placed);
    if (c.placed) EXPECT_TRUE(ReadAll(finalPath) == c.image);
    EXPECT_EQ(Exists(finalPath), c.placed || c.folderInTheWay);
    EXPECT_FALSE(ProbeComClass(kGridControlClass));
    DeleteFileA(finalPath.c_str());
    RemoveDirectoryA(finalPath.c_str());
  }
}

// regsvr32 is started by its full, quoted path, from the system folder as its
// current folder: a stand-in regsvr32.exe in a folder with a space in its name
// records how it was started.
TEST_F(GridControl, RegistrationToolStartsByQuotedPathInTheSystemFolder) {
  const std::string folder = scratch.path() + "\\sys tem\\";
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  ASSERT_TRUE(CopyFileA(ProcessProbePath().c_str(), (folder + "regsvr32.exe").c_str(), FALSE));
  ASSERT_TRUE(SetCurrentDirectoryA(scratch.path().c_str()));

  ASSERT_TRUE(RunRegistrationTool(folder, "/s \"C:\\x y\\FlexCell.ocx\""));
  const Bytes record = ReadAll(folder + "regsvr32.exe.txt");
  const std::string text(record.begin(), record.end());
  EXPECT_EQ(text, "\"" + folder + "regsvr32.exe\" /s \"C:\\x y\\FlexCell.ocx\"\n" +
                      folder.substr(0, folder.size() - 1) + "\n");
}

}  // namespace
