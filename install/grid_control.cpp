#include "install/grid_control.h"

#include <windows.h>
#include <ole2.h>
#include <wrl/client.h>

#include "install/ansi_text.h"
#include "install/embedded_file.h"
#include "install/folder_tree.h"
#include "install/new_file.h"
#include "install/shell_folder_path.h"
#include "install/system_library.h"
#include "install/unique_handle.h"

using Microsoft::WRL::ComPtr;

namespace {

// The control file written into the system folder, held open (read sharing
// only) until it is registered: what regsvr32 loads is the embedded image.
struct PlacedControl {
  FolderTree folder;
  UniqueHandle file;
};

Result<PlacedControl> PlaceControlFile(const EmbeddedBlock& image, const std::string& systemFolder) {
  Result<FolderTree> folder = FolderTree::OpenRoot(systemFolder);
  if (!folder) return folder.failure();
  Result<NewFile> file = NewFile::Create(folder->root(), kGridControlFile);
  if (!file) return file.failure();
  if (Status written = WriteBlocks(file->handle(), {&image}); !written) return written.failure();
  const size_t size = image.count > 0 ? static_cast<size_t>(image.count) : 0;
  Result<UniqueHandle> held =
      file->KeepAndHold([&image, size](HANDLE h) { return FileHoldsBytes(h, image.Data(), size); });
  if (!held) return held.failure();
  return PlacedControl{std::move(*folder), std::move(*held)};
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

  ComPtr<IUnknown> instance;
  HRESULT created = createInstance(clsid, nullptr, CLSCTX_ALL, __uuidof(IUnknown),
                                   reinterpret_cast<void**>(instance.ReleaseAndGetAddressOf()));
  if (created == E_INVALIDARG)
    created = createInstance(clsid, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER,
                             __uuidof(IUnknown), reinterpret_cast<void**>(instance.ReleaseAndGetAddressOf()));
  if (FAILED(created) || !instance) return false;
  return SUCCEEDED(run(instance.Get()));
}

bool RunRegistrationTool(const std::string& systemFolder, const std::string& arguments) {
  const std::string tool = systemFolder + "regsvr32.exe";
  std::string commandLine = "\"" + tool + "\" " + arguments;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_HIDE;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(tool.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, systemFolder.c_str(),
                      &startup, &process))
    return false;
  const UniqueHandle processHandle(process.hProcess);
  const UniqueHandle threadHandle(process.hThread);
  WaitForSingleObject(processHandle.get(), INFINITE);
  return true;
}

GridReport EnsureGridControl(const EmbeddedBlock& image) {
  if (ProbeComClass(kGridControlClass)) return {GridOutcome::AlreadyRegistered, std::nullopt};

  // Without a system folder there is no safe place for the file nor a known
  // regsvr32 to run: nothing is written or started, and the probe below fails.
  const std::string systemFolder = SpecialFolderPath(kFolderSystem);
  std::optional<Failure> placement;
  if (systemFolder.empty()) {
    placement = Failure{FailureKind::FolderUnusable};
  } else {
    Result<PlacedControl> placed = PlaceControlFile(image, systemFolder);
    if (!placed) placement = placed.failure();
    // A control that could not be written may still be there from before:
    // registering what the system folder holds is regsvr32's and the probe's to judge.
    RunRegistrationTool(systemFolder, "/s \"" + systemFolder + kGridControlFile + "\"");
  }
  if (ProbeComClass(kGridControlClass)) return {GridOutcome::Registered, placement};
  return {GridOutcome::Failed, placement};
}
