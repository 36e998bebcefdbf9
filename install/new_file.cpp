#include "install/new_file.h"

#include <cstring>

#include "install/handle_facts.h"

namespace {

bool SetDeletion(HANDLE file, bool deleteOnClose) {
  FILE_DISPOSITION_INFO disposition{static_cast<BOOLEAN>(deleteOnClose ? TRUE : FALSE)};
  return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition) != FALSE;
}

// Attributes only: times of 0 leave the file's times as they are.
bool SetNormalAttributes(HANDLE file) {
  FILE_BASIC_INFO basic{};
  basic.FileAttributes = FILE_ATTRIBUTE_NORMAL;
  return SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic) != FALSE;
}

// Deletes a plain file of that name through a handle checked to be that
// file itself. Nothing there is no failure: a dangling link, which cannot
// be opened, is refused by the creation that follows.
Status RemoveEarlierFile(const std::string& path, const std::wstring& expectedFinal) {
  const UniqueHandle earlier(CreateFileA(path.c_str(), DELETE | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES, 0,
                                         nullptr, OPEN_EXISTING,
                                         FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!earlier) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND) return {};
    return Failure{error == ERROR_SHARING_VIOLATION ? FailureKind::InUse : FailureKind::CreateFailed, error};
  }
  if (!IsPlainObjectAt(earlier.get(), path, expectedFinal)) return Failure{FailureKind::Link};
  const std::optional<HandleFacts> facts = FactsOf(earlier.get());
  if (!facts) return LastErrorFailure(FailureKind::CreateFailed);
  if (facts->IsFolder()) return Failure{FailureKind::NameTaken};
  // Another name of the same file may lie outside: its attributes are not ours to clear.
  if (facts->links > 1) return Failure{FailureKind::Link};
  SetNormalAttributes(earlier.get());
  if (!SetDeletion(earlier.get(), true)) return LastErrorFailure(FailureKind::CreateFailed);
  return {};
}

}  // namespace

Result<NewFile> NewFile::Create(const HeldFolder& folder, std::string_view name) {
  std::string path = JoinPath(folder.path, name);
  std::wstring expectedFinal = JoinPath(folder.finalPath, name);
  if (Status removed = RemoveEarlierFile(path, expectedFinal); !removed) return removed.failure();

  // CREATE_NEW never opens what is there: it fails on any name that exists,
  // a link (dangling or not) included.
  UniqueHandle file(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) {
    const DWORD error = GetLastError();
    return Failure{error == ERROR_FILE_EXISTS ? FailureKind::Link : FailureKind::CreateFailed, error};
  }
  if (!SetDeletion(file.get(), true)) return LastErrorFailure(FailureKind::CreateFailed);
  if (!ResolvesTo(file.get(), expectedFinal)) return Failure{FailureKind::Link};
  return NewFile(std::move(file), std::move(path), std::move(expectedFinal));
}

Status NewFile::Keep() {
  if (!SetNormalAttributes(file_.get())) return LastErrorFailure(FailureKind::WriteFailed);
  if (!SetDeletion(file_.get(), false)) return LastErrorFailure(FailureKind::WriteFailed);
  return {};
}

Result<UniqueHandle> NewFile::KeepAndHold(const std::function<bool(HANDLE)>& sameContent) {
  const std::optional<FileIdentity> written = IdentityOf(file_.get());
  if (!written) return LastErrorFailure(FailureKind::WriteFailed);
  if (Status kept = Keep(); !kept) return kept.failure();
  if (!Close()) return LastErrorFailure(FailureKind::WriteFailed);

  UniqueHandle held(CreateFileA(path_.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!held) return LastErrorFailure(FailureKind::Changed);
  const std::optional<FileIdentity> reopened = IdentityOf(held.get());
  if (!reopened || !(*reopened == *written) || !IsPlainObjectAt(held.get(), path_, finalPath_) ||
      !sameContent(held.get())) {
    return Failure{FailureKind::Changed};
  }
  return held;
}

bool FileHoldsBytes(HANDLE file, const unsigned char* data, size_t size) {
  unsigned char piece[16384];
  for (;;) {
    DWORD read = 0;
    if (!ReadFile(file, piece, sizeof piece, &read, nullptr)) return false;
    if (read == 0) return size == 0;
    if (read > size || std::memcmp(piece, data, read) != 0) return false;
    data += read;
    size -= read;
  }
}
