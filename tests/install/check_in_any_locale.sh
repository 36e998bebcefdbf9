#!/usr/bin/env bash
# check_in_any_locale.sh EXTRACT_EXE ARCHIVE SCRATCH: extract.exe --check does
# not need the Chinese code page. Under C.UTF-8 (ANSI code page 1252 in Wine)
# it still opens an archive whose path is Chinese and passes it, and still
# names the fault of one that is no archive.
set -euo pipefail
exe=${1:?usage: check_in_any_locale.sh EXTRACT_EXE ARCHIVE SCRATCH}
archive=${2:?}
scratch=${3:?}
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine-env.sh"
rm -rf "$scratch"
mkdir -p "$scratch/检查"
cp "$archive" "$scratch/检查/应用.zip"
printf 'text, and long enough for the header check to read 32 bytes\n' >"$scratch/检查/坏.zip"
check() { LANG=C.UTF-8 LC_ALL=C.UTF-8 "$VARLO_WINE" "$exe" --check "\\\\?\\unix${1//\//\\}" 2>/dev/null | tr -d '\r'; }
good=$(check "$scratch/检查/应用.zip") || true
bad=$(check "$scratch/检查/坏.zip") || true
rm -rf "$scratch"
echo "good: $good"
echo "bad: $bad"
[ "$good" = 0 ] || { echo "check_in_any_locale: the archive did not pass outside the Chinese locale" >&2; exit 1; }
[ "$bad" = "not a ZIP archive the installer reads: it does not begin with a ZIP entry
1" ] || { echo "check_in_any_locale: the text file was not named as no archive" >&2; exit 1; }
