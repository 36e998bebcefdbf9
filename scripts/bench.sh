#!/usr/bin/env bash
# Extraction benchmark: prints figures, checks no goal.
#   bench.sh [RUNS]        (default 5)
# Builds what it needs in $VARLO_BUILD (see wine-env.sh), makes a synthetic
# archive in build/bench/ (the same bytes every time), then, under Wine in a
# prefix of its own, extracts the default payload and the synthetic archive
# RUNS times each into fresh folders with:
#   extract.exe        ExtractArchive (also reports its own time and memory)
#   miniunz.exe        zlib's minizip sample, on the same minizip
#   extract_floor.exe  the floor: each entry inflated whole in memory and
#                      written with one WriteFile, nothing else
# and prints median wall times, their ratios and how far ExtractArchive's
# memory peaks above its idle figure. Wine's private-byte counters do not
# follow allocations; its working set (Linux's resident set) does, so the
# growth is taken from the working set, with the floor's beside it.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-5}
bench="$top/build/bench"
# A prefix of its own: the session's end stops its wineserver.
export WINEPREFIX="$bench/wine/prefix"
source "$top/scripts/wine-env.sh"

if [ -z "${VARLO_BENCH_SESSION:-}" ]; then
  mkdir -p "$bench"
  # The comparison programs are built only with VARLO_BENCH.
  bash "$top/scripts/configure.sh" "$VARLO_RUN_ARCH" "$VARLO_BUILD" -DVARLO_BENCH=ON
  cmake --build "$VARLO_BUILD" -j"$(nproc)" --target extract miniunz extract_floor varlo_host_tools varlo_payload >/dev/null

  # Remade only when its generator changes.
  generator="$top/tools/bench/make_bench_folder.cpp"
  if [ ! -f "$bench/synthetic.zip" ] || [ "$generator" -nt "$bench/synthetic.zip" ]; then
    g++ -O2 -o "$bench/make_bench_folder" "$generator"
    rm -rf "$bench/synthetic"
    "$bench/make_bench_folder" "$bench/synthetic"
    "$VARLO_BUILD/host-tools/packer/varlo-pack" --top bench "$bench/synthetic" "$bench/synthetic.zip"
    rm -rf "$bench/synthetic"
  fi
  VARLO_BENCH_SESSION=1 exec bash "$top/scripts/with-wine-session.sh" bash "${BASH_SOURCE[0]}" "$@"
fi

# Windows sees the build tree through \\?\unix\ paths, and C: is drive_c.
winpath() { printf '\\\\?\\unix%s' "${1//\//\\}"; }
out_unix="$WINEPREFIX/drive_c/bench-out"
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
median() { tr ' ' '\n' | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
seconds() { awk -v ms="$1" 'BEGIN { printf "%.3f", ms / 1000 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# run TOOL ARCHIVE: one extraction into a fresh C:\bench-out\TOOL; prints ms.
run() {
  local tool=$1 archive=$2 start end status=0
  rm -rf "$out_unix"
  mkdir -p "$out_unix/$tool"
  start=$(now_ms)
  case $tool in
    extract) "$VARLO_WINE" "$VARLO_BUILD/extract.exe" "$(winpath "$archive")" 'C:\bench-out\extract' --stats \
               >"$bench/extract.log" 2>&1 || status=$? ;;
    miniunz) "$VARLO_WINE" "$VARLO_BUILD/bench-tools/miniunz.exe" -x -o "$(winpath "$archive")" \
               -d 'C:\bench-out\miniunz' >"$bench/miniunz.log" 2>&1 || status=$? ;;
    floor) "$VARLO_WINE" "$VARLO_BUILD/bench-tools/extract_floor.exe" "$(winpath "$archive")" \
             'C:\bench-out\floor' >"$bench/floor.log" 2>&1 || status=$? ;;
  esac
  end=$(now_ms)
  if [ "$status" != 0 ]; then
    echo "bench: $tool failed on $archive (exit $status), see $bench/$tool.log" >&2
    exit 1
  fi
  echo $(( end - start ))
}

# The same files, byte for byte, from every tool.
tree_sum() { (cd "$out_unix/$1" && find . -type f -print0 | sort -z | xargs -0 cat | md5sum | cut -c1-32); }

stat_of() { tr -d '\r' <"$bench/$1.log" | awk -F= -v k="$2" '$1 == k { print $2 }'; }
mb() { awk -v b="$1" 'BEGIN { printf "%.2f MB", b / 1048576 }'; }

bench_archive() {
  local label=$1 archive=$2 tool r sums="" inner="" growth
  local tools="extract miniunz floor"
  declare -A times med most
  echo "== $label: $(stat -c %s "$archive") bytes, $(unzip -Z1 "$archive" 2>/dev/null | wc -l) entries, $runs runs"
  for tool in $tools; do
    run "$tool" "$archive" >/dev/null  # warm-up: page cache, Wine's loader
    sums="$sums $(tree_sum "$tool")"
    times[$tool]=""
    most[$tool]=0
  done
  # Rounds take the three in turn, so a busy moment of the machine falls on all alike.
  for r in $(seq "$runs"); do
    for tool in $tools; do
      times[$tool]="${times[$tool]} $(run "$tool" "$archive")"
      [ "$tool" = miniunz ] && continue
      [ "$(tr -d '\r' <"$bench/$tool.log" | tail -n 1)" = 1 ] || { echo "bench: $tool's result is not 1" >&2; exit 1; }
      growth=$(( $(stat_of "$tool" peak_working_set_bytes) - $(stat_of "$tool" idle_working_set_bytes) ))
      (( growth > most[$tool] )) && most[$tool]=$growth
      [ "$tool" = extract ] && inner="$inner $(stat_of extract extract_seconds | awk '{ printf "%d", $1 * 1000 }')"
    done
  done
  for tool in $tools; do
    med[$tool]=$(echo ${times[$tool]} | median)
    printf '  %-9s median %8s s   runs (ms):%s\n' "$tool" "$(seconds "${med[$tool]}")" "${times[$tool]}"
  done
  printf '  ExtractArchive alone (inside extract.exe): median %s s\n' "$(seconds "$(echo $inner | median)")"
  printf '  ratio ExtractArchive/miniunz = %s   ExtractArchive/floor = %s\n' \
    "$(ratio "${med[extract]}" "${med[miniunz]}")" "$(ratio "${med[extract]}" "${med[floor]}")"
  printf '  memory: ExtractArchive idle %s, peak %s above idle (floor: %s above idle)\n' \
    "$(mb "$(stat_of extract idle_working_set_bytes)")" "$(mb "${most[extract]}")" "$(mb "${most[floor]}")"
  printf '          private bytes as Wine reports them: idle %s, peak %s\n' \
    "$(mb "$(stat_of extract idle_private_bytes)")" "$(mb "$(stat_of extract peak_private_bytes)")"
  if [ "$(echo $sums | tr ' ' '\n' | sort -u | wc -l)" = 1 ]; then
    echo "  output: identical file contents from all three"
  else
    echo "  output: DIFFERENT file contents:$sums"
  fi
}

bench_archive "default payload" "$VARLO_BUILD/payload/payload.zip"
bench_archive "synthetic archive" "$bench/synthetic.zip"
rm -rf "$out_unix"
