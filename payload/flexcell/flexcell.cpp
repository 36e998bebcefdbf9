// A stand-in for the FlexCell grid control, for building and testing the
// wizard without the vendor's file: a self-registering in-process COM server
// whose one class, under the Grid class id, can be created and run. It does
// nothing else.
#include <windows.h>
#include <ole2.h>
#include <olectl.h>

#include <new>

namespace {
// Set at process attach; DllRegisterServer uses it to write this module's own path.
HMODULE g_module = nullptr;
// Live Grid objects and outstanding LockServer locks; DllCanUnloadNow reads both.
LONG g_objects = 0;
LONG g_locks = 0;

// DllGetClassObject compares each request against this id and refuses any other.
constexpr CLSID kGridClass = {0x8D5C9699, 0x5672, 0x4CB4, {0x90, 0x1F, 0xA2, 0x6D, 0x3F, 0xD2, 0xF3, 0xE6}};
const wchar_t kClassKey[] = L"CLSID\\{8D5C9699-5672-4CB4-901F-A26D3FD2F3E6}";
const wchar_t kServerKey[] = L"CLSID\\{8D5C9699-5672-4CB4-901F-A26D3FD2F3E6}\\InprocServer32";
const wchar_t kClassProgIdKey[] = L"CLSID\\{8D5C9699-5672-4CB4-901F-A26D3FD2F3E6}\\ProgID";
const wchar_t kProgId[] = L"FlexCell.Grid";
const wchar_t kProgIdClassKey[] = L"FlexCell.Grid\\CLSID";
const wchar_t kClassIdText[] = L"{8D5C9699-5672-4CB4-901F-A26D3FD2F3E6}";
const wchar_t kClassName[] = L"FlexCell Grid (stand-in)";

// Supports only IUnknown. The reference count starts at 1, so whoever calls new holds the first
// reference.
class Grid final : public IUnknown {
 public:
  Grid() { InterlockedIncrement(&g_objects); }
  ~Grid() { InterlockedDecrement(&g_objects); }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    if (!IsEqualIID(iid, IID_IUnknown)) {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    *out = static_cast<IUnknown*>(this);
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&references_);
    // The destructor runs on the last Release and takes the object off g_objects.
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
  }

 private:
  LONG references_ = 1;
};

// One factory for the life of the module; its own references keep nothing.
class GridFactory final : public IClassFactory {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IClassFactory)) {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    *out = static_cast<IClassFactory*>(this);
    // No AddRef here, because the factory's count is not tracked.
    return S_OK;
  }
  // The factory is a static object that is never deleted, so its reference counts are not tracked
  // and these fixed values mean nothing.
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    // Allocation failure returns E_OUTOFMEMORY instead of throwing across the COM boundary.
    Grid* grid = new (std::nothrow) Grid;
    if (!grid) return E_OUTOFMEMORY;
    // On success QueryInterface adds a reference, and the Release below drops the creation one,
    // leaving the caller the only holder. On an unsupported iid the count falls to 0 and the
    // object is deleted.
    const HRESULT result = grid->QueryInterface(iid, out);
    grid->Release();
    return result;
  }
  // Locks only count towards DllCanUnloadNow; they are not checked against going below zero.
  HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
    if (lock)
      InterlockedIncrement(&g_locks);
    else
      InterlockedDecrement(&g_locks);
    return S_OK;
  }
};
GridFactory g_factory;

bool SetText(const wchar_t* keyName, const wchar_t* valueName, const wchar_t* text) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CLASSES_ROOT, keyName, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return false;
  // The byte count includes the terminating null, so "Apartment" (9 characters) takes 20 bytes.
  const DWORD bytes = static_cast<DWORD>((lstrlenW(text) + 1) * sizeof(wchar_t));
  const bool set =
      RegSetValueExW(key, valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), bytes) == ERROR_SUCCESS;
  RegCloseKey(key);
  return set;
}
}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    g_module = instance;
    // Turns off thread attach and detach notifications, which this module does not use.
    DisableThreadLibraryCalls(instance);
  }
  return TRUE;
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, LPVOID* out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!IsEqualCLSID(clsid, kGridClass)) return CLASS_E_CLASSNOTAVAILABLE;
  return g_factory.QueryInterface(iid, out);
}

// Unloading is allowed only when no Grid is alive and no lock is held.
STDAPI DllCanUnloadNow() { return (g_objects == 0 && g_locks == 0) ? S_OK : S_FALSE; }

STDAPI DllRegisterServer() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(g_module, path, MAX_PATH);
  // A length of MAX_PATH means the path was cut short, so registration fails rather than writing a
  // wrong path.
  if (length == 0 || length >= MAX_PATH) return SELFREG_E_CLASS;
  // The && chain stops at the first failed write, and keys already written are kept.
  const bool done = SetText(kClassKey, nullptr, kClassName) && SetText(kServerKey, nullptr, path) &&
                    SetText(kServerKey, L"ThreadingModel", L"Apartment") &&
                    SetText(kClassProgIdKey, nullptr, kProgId) && SetText(kProgId, nullptr, kClassName) &&
                    SetText(kProgIdClassKey, nullptr, kClassIdText);
  return done ? S_OK : SELFREG_E_CLASS;
}

STDAPI DllUnregisterServer() {
  // A key that is already gone is no failure.
  const LONG classGone = RegDeleteTreeW(HKEY_CLASSES_ROOT, kClassKey);
  const LONG progIdGone = RegDeleteTreeW(HKEY_CLASSES_ROOT, kProgId);
  const auto removed = [](LONG status) { return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND; };
  return (removed(classGone) && removed(progIdGone)) ? S_OK : SELFREG_E_CLASS;
}
