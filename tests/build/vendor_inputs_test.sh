#!/usr/bin/env bash
# vendor_inputs_test.sh ARCH SCRATCH: in a scratch tree configured the way
# scripts/build.sh does it,
#  - a text file given as the application archive and as the grid control
#    fails the build, with one line for each;
#  - a configuration without the vendor options then leaves none of them in
#    the cache: the next build is the default product.
# Only the embedded blocks are built (not the wizard): that is where the
# checks sit.
set -euo pipefail
arch=${1:?usage: vendor_inputs_test.sh ARCH SCRATCH}
dir=${2:?usage: vendor_inputs_test.sh ARCH SCRATCH}
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
case $arch in AMD64|x86_64) arch=x86_64 ;; *) arch=i686 ;; esac
fail() { echo "vendor_inputs_test: $*" >&2; exit 1; }

rm -rf "$dir"
mkdir -p "$dir"
printf 'not an archive, not a program\n' >"$dir/bad.txt"
bash "$top/scripts/configure.sh" "$arch" "$dir/tree" -DVARLO_TESTS=OFF \
  -DVARLO_APP_ARCHIVE="$dir/bad.txt" -DVARLO_GRID_CONTROL="$dir/bad.txt" -DVARLO_CREDIT_NAME=Vendor
if cmake --build "$dir/tree" --target varlo_payload -- -k >"$dir/build.log" 2>&1; then
  fail "the build took a text file as the archive and the control"
fi
grep -q "bad.txt: not a ZIP archive the installer reads" "$dir/build.log" || fail "no line for the archive"
grep -q "bad.txt: not a Windows PE file" "$dir/build.log" || fail "no line for the control"
[ ! -e "$dir/tree/payload/libvarlo_payload.a" ] || fail "the faulty blocks were embedded"

bash "$top/scripts/configure.sh" "$arch" "$dir/tree" -DVARLO_TESTS=OFF
cache=$(cmake -N -L "$dir/tree" 2>/dev/null | grep -E '^VARLO_(APP|GRID|SIGN|CREDIT)')
if printf '%s\n' "$cache" | grep -vE '=$'; then fail "vendor options stayed in the cache"; fi
echo "vendor_inputs_test: both faults stopped the build; the next configuration is the default product"
rm -rf "$dir"
