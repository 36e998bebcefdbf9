#include "install/grid_control.h"

#include <windows.h>
#include <ole2.h>

#include "install/ansi_text.h"
#include "install/embedded_file.h"
#include "install/shell_folder_path.h"
#include "install/system_library.h"
#include "ui/user_texts.h"

namespace {
class ScopedHandle {
 public:
  explicit ScopedHandle(HANDLE handle) : handle_(handle) {}
  ~ScopedHandle() {
    if (handle_) CloseHandle(handle_);
  }
  ScopedHandle(const ScopedHandle&) = delete;
  ScopedHandle& operator=(const ScopedHandle&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

// A new, empty file with a unique name in the user's temporary folder, made
// by this call (GetTempFileNameA creates it with CREATE_NEW), so the staging
// never touches a file someone else put there. Empty text on failure.
std::string CreateStagingFile() {
  char folder[MAX_PATH + 1] = "";
  const DWORD length = GetTempPathA(sizeof folder, folder);
  if (length == 0 || length >= sizeof folder) return {};
  char file[MAX_PATH] = "";
  if (GetTempFileNameA(folder, "vfc", 0, file) == 0) return {};
  return file;
}

// Writes the image to a staging file and copies it to `finalPath`. False
// when the staging file could not be written.
bool PlaceControlFile(const EmbeddedBlock& image, const std::string& finalPath) {
  const std::string staged = CreateStagingFile();
  if (staged.empty()) return false;
  const bool written = WriteEmbeddedFile(staged, {&image});
  if (written && !finalPath.empty()) CopyFileA(staged.c_str(), finalPath.c_str(), FALSE);
  DeleteFileA(staged.c_str());
  return written;
}

bool Fail(MessageBoxService& messages, const std::function<void(int)>& endProgram, const char* text) {
  messages.Show(text, texts::kErrorCaption, kGridErrorFlags);
  endProgram(0);
  return false;
}
}  // namespace

bool ProbeComClass(const std::string& classText) {
  const auto fromString = SystemFunction<decltype(&CLSIDFromString)>("ole32.dll", "CLSIDFromString");
  const auto fromProgId = SystemFunction<decltype(&CLSIDFromProgID)>("ole32.dll", "CLSIDFromProgID");
  const auto createInstance = SystemFunction<decltype(&CoCreateInstance)>("ole32.dll", "CoCreateInstance");
  const auto run = SystemFunction<decltype(&OleRun)>("ole32.dll", "OleRun");
  if (!fromString || !fromProgId || !createInstance || !run) return false;

  const std::wstring wide = WideFromAnsi(classText);
  CLSID clsid{};
  const HRESULT parsed = (!classText.empty() && classText[0] == '{') ? fromString(wide.c_str(), &clsid)
                                                                     : fromProgId(wide.c_str(), &clsid);
  if (FAILED(parsed)) return false;

  IUnknown* instance = nullptr;
  HRESULT created = createInstance(clsid, nullptr, CLSCTX_ALL, __uuidof(IUnknown), reinterpret_cast<void**>(&instance));
  if (created == E_INVALIDARG)
    created = createInstance(clsid, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER,
                             __uuidof(IUnknown), reinterpret_cast<void**>(&instance));
  if (FAILED(created) || !instance) return false;
  const bool running = SUCCEEDED(run(instance));
  instance->Release();
  return running;
}

bool RunRegistrationTool(const std::string& systemFolder, const std::string& arguments) {
  const std::string tool = systemFolder + "regsvr32.exe";
  std::string commandLine = "\"" + tool + "\" " + arguments;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_HIDE;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(tool.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process))
    return false;
  ScopedHandle processHandle(process.hProcess);
  ScopedHandle threadHandle(process.hThread);
  WaitForSingleObject(processHandle.get(), INFINITE);
  return true;
}

bool EnsureGridControl(const EmbeddedBlock& image, MessageBoxService& messages,
                       const std::function<void(int)>& endProgram) {
  if (ProbeComClass(kGridControlClass)) return true;

  // Without a system folder there is no safe place for the file nor a known
  // regsvr32 to run: nothing is copied or started, and the probe below fails.
  const std::string systemFolder = SpecialFolderPath(kFolderSystem);
  const std::string finalPath = systemFolder.empty() ? std::string() : systemFolder + kGridControlFile;
  if (!PlaceControlFile(image, finalPath)) return Fail(messages, endProgram, texts::kGridWriteFailed);
  if (!finalPath.empty()) RunRegistrationTool(systemFolder, "/s \"" + finalPath + "\"");

  if (ProbeComClass(kGridControlClass)) return true;
  return Fail(messages, endProgram, texts::kGridRegistrationFailed);
}
