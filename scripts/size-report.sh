#!/usr/bin/env bash
# The product's size and what its code is made of, from the linker's map:
# prints figures, checks no goal.
#   size-report.sh [BUILD_DIR] [extra cmake arguments...]
# Builds the 32-bit product with linker maps (VARLO_LINK_MAPS) in BUILD_DIR
# (default build/size), then sums the sections that the linker kept by where
# they came from: the wizard's own code, the C++ runtime, the C runtime,
# libjpeg, zlib and minizip, threads.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
dir=${1:-$top/build/size}
shift || true
bash "$top/scripts/build.sh" i686 "$dir" -DVARLO_TESTS=OFF -DVARLO_LINK_MAPS=ON "$@" >/dev/null
exe="$dir/VarloSetup.exe"
map="$dir/maps/VarloSetup.map"

echo "VarloSetup.exe: $(stat -c %s "$exe") bytes"
hex='function hex(s,   i, v) { s = tolower(s); sub(/^0x/, "", s); v = 0
       for (i = 1; i <= length(s); i++) v = v * 16 + index("0123456789abcdef", substr(s, i, 1)) - 1
       return v }'
i686-w64-mingw32-objdump -h "$exe" | awk "$hex"' $2 ~ /^\./ { printf "  section %-8s %8d bytes\n", $2, hex($3) }'

# Input sections in the map: " .text  0xADDR  0xSIZE  FILE", the name alone on
# its line when it is long. Only what lies in the output image counts.
awk "$hex"'
  function group(file) {
    if (file ~ /embedded_blocks/) return "embedded archive and control"
    if (file ~ /libvarlo_|CMakeFiles\/|\.rc\.res|skin\.rc/) return "wizard (own code and skin)"
    if (file ~ /libstdc\+\+|libsupc\+\+/) return "C++ runtime (libstdc++)"
    if (file ~ /libgcc/) return "GCC runtime (libgcc, unwinder)"
    if (file ~ /libwinpthread/) return "threads (winpthreads)"
    if (file ~ /libjpeg/) return "libjpeg"
    if (file ~ /libminizip|libz\.a/) return "zlib and minizip"
    if (file ~ /libmingw|libmsvcrt|crt[0-9a-z]*\.o|libmoldname|lib(kernel32|user32|gdi32|shell32|ole32|advapi32|uuid|psapi)\.a/) return "C runtime and import stubs (MinGW)"
    return "other: " file
  }
  function add(section, size, file,    kind) {
    if (size == 0 || file == "") return
    kind = section ~ /^\.text/ ? "code" : section ~ /^\.(rdata|data|bss|eh_frame|rsrc|CRT|tls)/ ? "data" : ""
    if (kind == "") return
    total[group(file), kind] += size
    groups[group(file)] = 1
  }
  /^Linker script and memory map/ { inmap = 1; next }
  !inmap { next }
  /^ \.[A-Za-z_$.0-9]+ *$/ { pending = $1; next }
  pending != "" && /^ +0x[0-9a-f]+ +0x[0-9a-f]+ / { add(pending, hex($2), $3); pending = ""; next }
  /^ \.[A-Za-z_$.0-9]+ +0x[0-9a-f]+ +0x[0-9a-f]+ / { add($1, hex($3), $4); pending = ""; next }
  { pending = "" }
  END {
    for (g in groups) { code += total[g, "code"]; data += total[g, "data"] }
    printf "code (.text) %d bytes, data (.rdata, .data, .eh_frame, .rsrc, ...) %d bytes\n", code, data
    for (g in groups) printf "  %-45s code %8d   data %8d\n", g, total[g, "code"], total[g, "data"] | "sort"
  }' "$map"
