#!/usr/bin/env bash
# sign_test.sh EXE SIGN_SCRIPT: signs a copy of EXE with a throw-away
# code-signing certificate made here, as the build does, and verifies it.
#  - the signature verifies against that certificate, and not against another;
#  - signing again replaces the signature instead of failing or nesting;
#  - the password is read from its file: it shows in no output.
set -euo pipefail
exe=${1:?usage: sign_test.sh EXE SIGN_SCRIPT}
script=${2:?usage: sign_test.sh EXE SIGN_SCRIPT}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

make_signer() {  # NAME: NAME.key, NAME.pem, NAME.p12 and NAME.pass
  openssl rand -hex 16 | tr -d '\n' >"$1.pass"
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Varlo test signer $1" \
    -addext "keyUsage=critical,digitalSignature" -addext "extendedKeyUsage=codeSigning" \
    -keyout "$1.key" -out "$1.pem" 2>/dev/null
  openssl pkcs12 -export -inkey "$1.key" -in "$1.pem" -out "$1.p12" -passout "file:$1.pass"
}
make_signer signer
make_signer stranger

cp "$exe" VarloSetup.exe
sign() {
  cmake -DFILE="$work/VarloSetup.exe" -DPKCS12="$work/signer.p12" -DPASSWORD_FILE="$work/signer.pass" \
    -DOSSLSIGNCODE="$(command -v osslsigncode)" -P "$script" >>sign.log 2>&1
}
verify() { osslsigncode verify -CAfile "$1" -in VarloSetup.exe >verify.log 2>&1; }
fail() { echo "sign_test: $*" >&2; cat sign.log verify.log 2>/dev/null >&2; exit 1; }

verify signer.pem && fail "the unsigned program verified"
sign || fail "signing failed"
verify signer.pem || fail "the signature does not verify against the signing certificate"
grep -q 'Signature verification: ok' verify.log || fail "osslsigncode did not report a good signature"
verify stranger.pem && fail "the signature verified against another certificate"
size_once=$(stat -c %s VarloSetup.exe)
sign || fail "signing a signed program failed"
verify signer.pem || fail "the second signature does not verify"
[ "$(stat -c %s VarloSetup.exe)" = "$size_once" ] || fail "signing again nested a second signature"
osslsigncode remove-signature -in VarloSetup.exe -out stripped.exe >/dev/null 2>&1
cmp -s stripped.exe "$exe" || fail "the signed program is more than the original and its signature"
grep -qF "$(cat signer.pass)" sign.log verify.log && fail "the password shows in the output"
echo "sign_test: signed, verified against its certificate only, re-signed in place"
