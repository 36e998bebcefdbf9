/*
 * Hashes a byte buffer with the CryptoAPI and returns the hash as hex text. HashHexText acquires a
 * provider context, trying a verify-only one first and then one with flags 0. It creates a hash
 * object on that context, feeds it the data in pieces, reads the value back and passes it to
 * HexText. CryptContext and CryptHash free their handles when they go out of scope, in reverse
 * order of creation, so the hash is destroyed before its context is released. Every call goes
 * through a CryptoFunctions table; ShellHelper::HashText and Md5Text use the system one.
 */
#include "location/hash_text.h"

#include <algorithm>

#include "location/shell_helper.h"

namespace {

// Owns one provider handle, which stays 0 unless Acquire succeeds, so the destructor releases only
// a context that was obtained. It keeps the table by reference, so the table must outlive the
// object.
class CryptContext {
 public:
  explicit CryptContext(const CryptoFunctions& crypto) : crypto_(crypto) {}
  ~CryptContext() {
    if (handle_) crypto_.releaseContext(handle_, 0);
  }
  CryptContext(const CryptContext&) = delete;
  CryptContext& operator=(const CryptContext&) = delete;
  bool Acquire(DWORD flags) {
    if (crypto_.acquireContext(&handle_, nullptr, nullptr, PROV_RSA_FULL, flags)) return true;
    // Clears whatever a failed call left in handle_, so the destructor skips it and a second
    // Acquire starts from 0.
    handle_ = 0;
    return false;
  }
  HCRYPTPROV get() const { return handle_; }

 private:
  const CryptoFunctions& crypto_;
  HCRYPTPROV handle_ = 0;
};

// Owns one hash handle on the same terms as CryptContext. It must be destroyed before its context,
// which declaration order inside HashHexText ensures.
class CryptHash {
 public:
  explicit CryptHash(const CryptoFunctions& crypto) : crypto_(crypto) {}
  ~CryptHash() {
    if (handle_) crypto_.destroyHash(handle_);
  }
  CryptHash(const CryptHash&) = delete;
  CryptHash& operator=(const CryptHash&) = delete;
  bool Create(HCRYPTPROV context, ALG_ID algorithmId) {
    if (crypto_.createHash(context, algorithmId, 0, 0, &handle_)) return true;
    handle_ = 0;
    return false;
  }
  HCRYPTHASH get() const { return handle_; }

 private:
  const CryptoFunctions& crypto_;
  HCRYPTHASH handle_ = 0;
};

// CryptHashData counts in DWORDs: a larger buffer goes in pieces.
bool FeedData(const CryptoFunctions& crypto, HCRYPTHASH hash, const std::vector<std::uint8_t>& data) {
  // A piece is 1 GiB, which fits in a DWORD. A 2.5 GiB buffer goes in as 1 GiB, 1 GiB, then 0.5
  // GiB.
  constexpr std::size_t kPiece = 0x40000000;
  std::size_t offset = 0;
  // The do-while makes one call even for an empty buffer, with a count of 0.
  do {
    const std::size_t count = std::min(kPiece, data.size() - offset);
    if (!crypto.hashData(hash, data.data() + offset, static_cast<DWORD>(count), 0)) return false;
    offset += count;
  } while (offset < data.size());
  return true;
}

}  // namespace

const CryptoFunctions& SystemCryptoFunctions() {
  static const CryptoFunctions functions{&CryptAcquireContextA, &CryptCreateHash, &CryptHashData,
                                         &CryptGetHashParam, &CryptDestroyHash, &CryptReleaseContext};
  return functions;
}

// Each byte gives two digits, high half first, so 0xA7 becomes "A7" and count bytes give 2*count
// characters.
std::string HexText(const std::uint8_t* bytes, std::size_t count) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(count * 2);
  for (std::size_t i = 0; i < count; ++i) {
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 15];
  }
  return text;
}

std::string HashHexText(const std::vector<std::uint8_t>& data, ALG_ID algorithmId, std::int32_t hashLength,
                        const CryptoFunctions& crypto) {
  // No buffer to read the hash into: with a null buffer the platform would
  // answer the size instead of failing.
  if (hashLength <= 0) return {};
  CryptContext context(crypto);
  if (!context.Acquire(CRYPT_VERIFYCONTEXT) && !context.Acquire(0)) return {};
  CryptHash hash(crypto);
  if (!hash.Create(context.get(), algorithmId)) return {};
  if (!FeedData(crypto, hash.get(), data)) return {};
  // The buffer is the caller's hashLength bytes, and written starts at that size. After the call,
  // written holds the number of bytes the provider actually wrote.
  std::vector<std::uint8_t> value(static_cast<std::size_t>(hashLength), 0);
  DWORD written = static_cast<DWORD>(hashLength);
  if (!crypto.getHashParam(hash.get(), HP_HASHVAL, value.data(), &written, 0)) return {};
  // Only bytes inside the buffer are shown, even if written were larger. MD5 with length 16 gives
  // 32 digits.
  return HexText(value.data(), std::min<std::size_t>(written, value.size()));
}

std::string ShellHelper::HashText(const std::vector<std::uint8_t>& data, std::uint32_t algorithmId,
                                  std::int32_t hashLength) {
  return HashHexText(data, algorithmId, hashLength, SystemCryptoFunctions());
}

std::string ShellHelper::Md5Text(const std::vector<std::uint8_t>& data, bool shortForm, bool lowerCase) {
  // Goes through the virtual HashText, so a derived class's HashText is used here too.
  std::string text = HashText(data, CALG_MD5, 16);
  if (text.empty()) return text;
  // Keeps 16 characters from index 8. A result of 8 characters or fewer becomes "", and a
  // 10-character one keeps 2.
  if (shortForm) text = text.size() > 8 ? text.substr(8, 16) : std::string();
  // Lower-cases ASCII letters only, independent of locale; the digits are untouched.
  if (lowerCase)
    for (char& c : text)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}
