/*
 * Tests the hashing side of ShellHelper. HashText returns an uppercase hex digest, or an empty
 * string when it cannot produce one. Md5Text builds its result from a virtual call to HashText on
 * the same object. HashHexText runs the CryptoAPI steps through a function table that the tests
 * fill with fakes. The fakes write into one global FakeCrypto, which each test reassigns before it
 * calls anything, so the handle counts and the bytes fed start from zero every time.
 */
#include "location/hash_text.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <typeinfo>

#include "location/shell_helper.h"

namespace {

// Breaks the build if ShellHelper gains a data member or stops being polymorphic; ScriptedHash
// below depends on HashText being a virtual function it can override.
static_assert(std::is_polymorphic<ShellHelper>::value && sizeof(ShellHelper) == sizeof(void*),
              "a ShellHelper object is its dispatch table alone");

// Copies each char as one byte with no terminator, so Bytes("") is an empty vector.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The expected uppercase MD5 text of zero bytes, shared by the cases that hash nothing.
const std::string kMd5OfNothing = "D41D8CD98F00B204E9800998ECF8427E";

// hashLength is the room offered for the digest. Room at least the digest's size gives the digest
// at its true size, so 32 for MD5 still gives 16 bytes, or 32 hex characters. Less room, zero, a
// negative length or algorithm 0 each give an empty string.
TEST(HashText, KnownDigestsAndHashLengths) {
  struct Case {
    const char* what;
    std::string data;
    std::uint32_t algorithmId;
    std::int32_t hashLength;
    std::string text;
  } const cases[] = {
      {"md5 of nothing", "", CALG_MD5, 16, kMd5OfNothing},
      {"md5", "abc", CALG_MD5, 16, "900150983CD24FB0D6963F7D28E17F72"},
      {"sha-1", "abc", CALG_SHA1, 20, "A9993E364706816ABA3E25717850C26C9CD0D89D"},
      {"room for more than the hash: its true size", "", CALG_MD5, 32, kMd5OfNothing},
      {"too short for the hash", "", CALG_MD5, 8, ""},
      {"no room at all", "", CALG_MD5, 0, ""},
      {"negative length", "", CALG_MD5, -1, ""},
      {"no such algorithm", "abc", 0, 16, ""},
  };
  ShellHelper helper;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(helper.HashText(Bytes(c.data), c.algorithmId, c.hashLength), c.text);
  }
}

// shortForm keeps the middle 16 of the 32 hex characters, starting at index 8, and lowerCase
// lowers the letters; the two options combine independently.
TEST(Md5Text, OptionsOnTheDigestOfNothing) {
  struct Case {
    bool shortForm, lowerCase;
    std::string text;
  } const cases[] = {
      {false, false, kMd5OfNothing},
      {true, false, "8F00B204E9800998"},
      {true, true, "8f00b204e9800998"},
      {false, true, "d41d8cd98f00b204e9800998ecf8427e"},
  };
  ShellHelper helper;
  for (const Case& c : cases)
    EXPECT_EQ(helper.Md5Text({}, c.shortForm, c.lowerCase), c.text) << c.shortForm << c.lowerCase;
  // With no options given, the result is the full uppercase text, so both options default to
  // false.
  EXPECT_EQ(helper.Md5Text({}), kMd5OfNothing);
}

// Answers HashText from a script: shows that Md5Text goes through the table.
class ScriptedHash : public ShellHelper {
 public:
  // Records every call and answers with `answer` unchanged, which is empty unless a test sets it.
  std::string HashText(const std::vector<std::uint8_t>& data, std::uint32_t algorithmId,
                       std::int32_t hashLength) override {
    calls.push_back({data, algorithmId, hashLength});
    return answer;
  }
  struct Call {
    std::vector<std::uint8_t> data;
    std::uint32_t algorithmId;
    std::int32_t hashLength;
  };
  std::vector<Call> calls;
  std::string answer;
};

// Md5Text must call HashText exactly once, with CALG_MD5 and a length of 16. The short form of
// "0123456789ABCDEFGHIJKLMNOPQRSTUV" is characters 8 to 23, "89ABCDEFGHIJKLMN", and lowering it
// gives the expected text.
TEST(Md5Text, AsksHashTextOfTheSameObjectForMd5) {
  ScriptedHash helper;
  helper.answer = "0123456789ABCDEFGHIJKLMNOPQRSTUV";
  EXPECT_EQ(helper.Md5Text(Bytes("data"), true, true), "89abcdefghijklmn");
  ASSERT_EQ(helper.calls.size(), 1u);
  EXPECT_EQ(helper.calls[0].data, Bytes("data"));
  EXPECT_EQ(helper.calls[0].algorithmId, std::uint32_t{CALG_MD5});
  EXPECT_EQ(helper.calls[0].hashLength, 16);
}

// An empty answer comes back empty under all four option combinations, so shortening never indexes
// into it; HashText is still called each time, four calls in all.
TEST(Md5Text, EmptyAnswerIsReturnedWhateverTheOptions) {
  ScriptedHash helper;
  for (bool shortForm : {false, true})
    for (bool lowerCase : {false, true}) EXPECT_EQ(helper.Md5Text(Bytes("x"), shortForm, lowerCase), "");
  EXPECT_EQ(helper.calls.size(), 4u);
}

// Clone must return a separate object whose dynamic type is exactly ShellHelper and which hashes
// the same way.
TEST(ShellHelper, CloneIsANewObjectOfTheSameClass) {
  ShellHelper helper;
  const std::unique_ptr<ShellHelper> copy = helper.Clone();
  ASSERT_TRUE(copy);
  EXPECT_NE(copy.get(), &helper);
  EXPECT_EQ(typeid(*copy), typeid(ShellHelper));
  EXPECT_EQ(copy->Md5Text(Bytes("abc")), helper.Md5Text(Bytes("abc")));
}

// Each byte becomes two digits, high nibble first, so 0x0A gives "0A"; a length of 0 gives an
// empty string.
TEST(HexText, HighHalfFirstInUpperCase) {
  const std::uint8_t bytes[] = {0x00, 0xFF, 0x0A, 0xB1, 0x7F};
  EXPECT_EQ(HexText(bytes, sizeof bytes), "00FF0AB17F");
  EXPECT_EQ(HexText(bytes, 0), "");
}

// CryptoAPI stand-ins: a step fails when it is the scripted one; the calls
// and the handles still held are counted.
enum class Step { None, VerifyContext, EveryContext, CreateHash, HashData, GetHashParam };
// failing names the one step that returns FALSE. acquireFlags lists the flags of each acquire
// attempt in order. contexts and hashes must both be 0 after a call, which shows every handle
// taken was also given back. fed collects every byte passed to HashData.
struct FakeCrypto {
  Step failing = Step::None;
  std::vector<DWORD> acquireFlags;
  int contexts = 0, hashes = 0;  // acquired or created and not yet released
  std::vector<std::uint8_t> fed;
};
// The fakes are plain function pointers with no context argument, so the state they share is this
// single global.
FakeCrypto fake;
constexpr HCRYPTPROV kContext = 0x51;
constexpr HCRYPTHASH kHash = 0x52;
const std::uint8_t kValue[] = {0xDE, 0xAD, 0x01, 0xF0};

BOOL WINAPI FakeAcquire(HCRYPTPROV* context, LPCSTR container, LPCSTR provider, DWORD type, DWORD flags) {
  fake.acquireFlags.push_back(flags);
  EXPECT_EQ(container, nullptr);
  EXPECT_EQ(provider, nullptr);
  EXPECT_EQ(type, DWORD{PROV_RSA_FULL});
  // VerifyContext fails only the attempt made with CRYPT_VERIFYCONTEXT, so a retry with other
  // flags succeeds; EveryContext fails every attempt.
  if (fake.failing == Step::EveryContext || (fake.failing == Step::VerifyContext && flags == CRYPT_VERIFYCONTEXT))
    return FALSE;
  *context = kContext;
  ++fake.contexts;
  return TRUE;
}
BOOL WINAPI FakeCreate(HCRYPTPROV context, ALG_ID, HCRYPTKEY key, DWORD flags, HCRYPTHASH* hash) {
  EXPECT_EQ(context, kContext);
  EXPECT_EQ(key, HCRYPTKEY{0});
  EXPECT_EQ(flags, 0u);
  if (fake.failing == Step::CreateHash) return FALSE;
  *hash = kHash;
  ++fake.hashes;
  return TRUE;
}
BOOL WINAPI FakeHashData(HCRYPTHASH hash, const BYTE* data, DWORD count, DWORD) {
  EXPECT_EQ(hash, kHash);
  fake.fed.insert(fake.fed.end(), data, data + count);
  return fake.failing != Step::HashData;
}
BOOL WINAPI FakeGetParam(HCRYPTHASH hash, DWORD what, BYTE* buffer, DWORD* length, DWORD) {
  EXPECT_EQ(hash, kHash);
  EXPECT_EQ(what, DWORD{HP_HASHVAL});
  // Also fails when the caller offers less than the 4 bytes of kValue.
  if (fake.failing == Step::GetHashParam || *length < sizeof kValue) return FALSE;
  std::copy(kValue, kValue + sizeof kValue, buffer);
  *length = sizeof kValue;
  return TRUE;
}
BOOL WINAPI FakeDestroy(HCRYPTHASH hash) {
  EXPECT_EQ(hash, kHash);
  --fake.hashes;
  return TRUE;
}
BOOL WINAPI FakeRelease(HCRYPTPROV context, DWORD flags) {
  EXPECT_EQ(context, kContext);
  EXPECT_EQ(flags, 0u);
  --fake.contexts;
  return TRUE;
}
const CryptoFunctions kFakeCrypto{FakeAcquire, FakeCreate, FakeHashData, FakeGetParam, FakeDestroy, FakeRelease};

// The flag lists show that HashHexText first acquires with CRYPT_VERIFYCONTEXT and retries with
// flags 0 only when that fails. Any later failure gives an empty string. On success the text is
// kValue in hex, "DEAD01F0", which shows the result is read from the HP_HASHVAL buffer.
TEST(HashHexText, EachFailingStepGivesEmptyAndReleasesWhatWasTaken) {
  const DWORD kVerify = CRYPT_VERIFYCONTEXT;
  struct Case {
    Step failing;
    std::vector<DWORD> acquireFlags;
    std::string text;
  } const cases[] = {
      {Step::None, {kVerify}, "DEAD01F0"},
      {Step::VerifyContext, {kVerify, 0}, "DEAD01F0"},
      {Step::EveryContext, {kVerify, 0}, ""},
      {Step::CreateHash, {kVerify}, ""},
      {Step::HashData, {kVerify}, ""},
      {Step::GetHashParam, {kVerify}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.failing));
    // Resets every recorded field and sets only the step that fails.
    fake = FakeCrypto{c.failing};
    EXPECT_EQ(HashHexText(Bytes("abc"), CALG_MD5, 16, kFakeCrypto), c.text);
    EXPECT_EQ(fake.acquireFlags, c.acquireFlags);
    EXPECT_EQ(fake.contexts, 0);
    EXPECT_EQ(fake.hashes, 0);
  }
}

// For empty data nothing reaches HashData, yet the digest is still read and returned.
TEST(HashHexText, EmptyDataFeedsNothing) {
  fake = FakeCrypto{};
  EXPECT_EQ(HashHexText({}, CALG_MD5, 16, kFakeCrypto), "DEAD01F0");
  EXPECT_TRUE(fake.fed.empty());
  fake = FakeCrypto{};
  EXPECT_EQ(HashHexText(Bytes("abc"), CALG_MD5, 16, kFakeCrypto), "DEAD01F0");
  EXPECT_EQ(fake.fed, Bytes("abc"));
}

}  // namespace
