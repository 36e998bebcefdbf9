#pragma once

#include <windows.h>
#include <wincrypt.h>

#include <cstdint>
#include <string>
#include <vector>

// The CryptoAPI calls HashText makes; tests pass recording stand-ins.
struct CryptoFunctions {
  decltype(&CryptAcquireContextA) acquireContext;
  decltype(&CryptCreateHash) createHash;
  decltype(&CryptHashData) hashData;
  decltype(&CryptGetHashParam) getHashParam;
  decltype(&CryptDestroyHash) destroyHash;
  decltype(&CryptReleaseContext) releaseContext;
};

const CryptoFunctions& SystemCryptoFunctions();

// Hash of the data as upper-case hex, two digits for each byte the algorithm
// wrote into a hashLength-byte buffer; "" on any failure. A verify-only
// context is asked for first, then a plain one.
std::string HashHexText(const std::vector<std::uint8_t>& data, ALG_ID algorithmId, std::int32_t hashLength,
                        const CryptoFunctions& crypto);

// Upper-case hex of the bytes, high half first.
std::string HexText(const std::uint8_t* bytes, std::size_t count);
