#!/usr/bin/env bash
# Builds the current commit twice, from two fresh clones in two different
# folders, one after the other (so at different times, the second also in
# another time zone and with another umask), and compares the products byte
# for byte with cmp. Prints the figures; exits 1 when they differ.
#   check-reproducible.sh [ARCH] [WORK_FOLDER]     (default: i686, a new temporary folder)
# The Debian sources already fetched into build/deps/src are copied into each
# clone, so nothing is downloaded twice; the libraries are built afresh in each.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
arch=${1:-i686}
work=${2:-$(mktemp -d /tmp/varlo-reproducible.XXXXXX)}
commit=$(git -C "$top" rev-parse HEAD)
products=(VarloSetup.exe extract.exe payload/payload.zip payload/FlexCell.ocx)

build_clone() {  # FOLDER TZ UMASK
  local dir=$1
  rm -rf "$dir"
  git clone -q "$top" "$dir"
  git -C "$dir" checkout -q "$commit"
  if [ -d "$top/build/deps/src" ]; then
    mkdir -p "$dir/build/deps"
    cp -a "$top/build/deps/src" "$dir/build/deps/"
  fi
  local start=$SECONDS
  (cd "$dir" && umask "$3" && TZ=$2 bash scripts/build.sh "$arch" build -DVARLO_TESTS=OFF >"$dir.log" 2>&1) ||
    { echo "check-reproducible: the build in $dir failed, see $dir.log" >&2; exit 1; }
  echo "check-reproducible: built $dir at $(date -u +%H:%M:%S) UTC in $((SECONDS - start)) s (TZ=$2, umask $3)"
}

build_clone "$work/first/VarloSetup" UTC 022
build_clone "$work/second/a/much/longer/path/VarloSetup" Asia/Shanghai 002

status=0
for product in "${products[@]}"; do
  a="$work/first/VarloSetup/build/$product"
  b="$work/second/a/much/longer/path/VarloSetup/build/$product"
  if cmp -s "$a" "$b"; then
    echo "check-reproducible: $product identical ($(stat -c %s "$a") bytes)"
  else
    echo "check-reproducible: $product DIFFERS in $(cmp -l "$a" "$b" | wc -l) bytes"
    status=1
  fi
done
echo "check-reproducible: commit $commit, $arch, clones in $work"
exit $status
