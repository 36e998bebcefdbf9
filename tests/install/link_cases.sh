#!/usr/bin/env bash
# Plants links where the installation writes, one case per install folder,
# runs the real installation (install_probe) into each, and checks what the
# user is told and that nothing outside the install folder changed: contents,
# attributes (mode and Wine's attribute store), link targets and times.
#   link_cases.sh INSTALL_PROBE_EXE
# Links are Unix symbolic links, as Wine shows them to a program; their
# targets lie outside every drive, on another drive (C:), or nowhere.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/../.." && pwd)
source "$top/scripts/wine-env.sh"
probe=${1:?usage: link_cases.sh INSTALL_PROBE_EXE}

work=$(mktemp -d /tmp/varlo-links.XXXXXX)
export WINEPREFIX="$work/prefix"
cleanup() {
  WINEPREFIX="$work/prefix" /usr/bin/wineserver -k >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
"$top/scripts/wine-prefix.sh" "$WINEPREFIX" "$work/d" "$VARLO_BUILD" >/dev/null 2>&1
/usr/bin/wineserver -p >/dev/null 2>&1 </dev/null || true
rel=${probe#"$VARLO_BUILD"}
probe_win="B:${rel//\//\\}"

app="Varlo房产中介系统网络版"
program="Varlo房产中介系统.exe"

# Each case plants into $inst (the install folder, D:\cN\Varlo软件), with
# targets in $out (outside every drive), $other (on drive C:) and $drive
# (D:\cN, beside the install folder).
plain()            { :; }
root_out()         { ln -s "$out/dir" "$inst"; }
root_other()       { ln -s "$other/dir" "$inst"; }
root_beside()      { ln -s "$drive/dir" "$inst"; }
root_dangling()    { ln -s "$out/none" "$inst"; }
root_to_file()     { ln -s "$out/file.txt" "$inst"; }
zip_out()          { mkdir "$inst"; ln -s "$out/file.txt" "$inst/zwj.zip"; }
zip_other()        { mkdir "$inst"; ln -s "$other/file.txt" "$inst/zwj.zip"; }
zip_dangling()     { mkdir "$inst"; ln -s "$out/none" "$inst/zwj.zip"; }
zip_to_dir()       { mkdir "$inst"; ln -s "$out/dir" "$inst/zwj.zip"; }
app_out()          { mkdir "$inst"; ln -s "$out/dir" "$inst/$app"; }
app_other()        { mkdir "$inst"; ln -s "$other/dir" "$inst/$app"; }
app_inside()       { mkdir -p "$inst/real"; ln -s "$inst/real" "$inst/$app"; }
app_dangling()     { mkdir "$inst"; ln -s "$out/none" "$inst/$app"; }
sub_out()          { mkdir -p "$inst/$app"; ln -s "$out/dir" "$inst/$app/Backup"; }
file_out()         { mkdir -p "$inst/$app"; ln -s "$out/file.txt" "$inst/$app/config.ini"; }
program_other()    { mkdir -p "$inst/$app"; ln -s "$other/file.txt" "$inst/$app/$program"; }
file_dangling()    { mkdir -p "$inst/$app"; ln -s "$out/none" "$inst/$app/Common.dll"; }
file_to_dir()      { mkdir -p "$inst/$app"; ln -s "$out/dir" "$inst/$app/agency.dat"; }
file_hard_link()   { mkdir -p "$inst/$app"; ln "$drive/file.txt" "$inst/$app/config.ini"; }
reinstall()        { mkdir -p "$inst/$app/Backup"; echo old > "$inst/$app/config.ini";
                     chmod a-w "$inst/$app/config.ini"; echo "half an archive" > "$inst/zwj.zip"; }

# case | what the user is told | Finish shown
cases="
plain           none    1
root_out        write   0
root_other      write   0
root_beside     write   0
root_dangling   write   0
root_to_file    write   0
zip_out         write   0
zip_other       write   0
zip_dangling    write   0
zip_to_dir      write   0
app_out         extract 0
app_other       extract 0
app_inside      extract 0
app_dangling    extract 0
sub_out         extract 0
file_out        extract 0
program_other   extract 0
file_dangling   extract 0
file_to_dir     extract 0
file_hard_link  extract 0
reinstall       none    1
"

# Everything the case may not touch: its targets and what lies beside the
# install folder (the folder holding it gains the install folder, rightly).
snapshot() {
  find "$out" "$other" "$drive"/* -path "$inst" -prune -o \
    -printf '%p %y %m %n %s %T@ %C@ %l\n' | sort
  find "$out" "$other" "$drive"/* -path "$inst" -prune -o -type f -print0 | sort -z | xargs -0 -r sha256sum
}

failed=0
n=0
while read -r name notice finish; do
  [ -n "$name" ] || continue
  n=$((n + 1))
  drive="$work/d/c$n"
  out="$work/outside/c$n"
  other="$WINEPREFIX/drive_c/other/c$n"
  inst="$drive/Varlo软件"
  for target in "$drive" "$out" "$other"; do
    mkdir -p "$target/dir"
    echo kept > "$target/dir/kept.txt"
    echo "not the wizard's" > "$target/file.txt"
  done
  "$name"
  before=$(snapshot)
  seen=$("$VARLO_WINE" "$probe_win" "D:\\c$n\\Varlo软件\\" 2>/dev/null | tr -d '\r')
  after=$(snapshot)
  if [ "$seen" != "notice=$notice finish=$finish" ]; then
    echo "FAIL $name: saw '$seen', expected 'notice=$notice finish=$finish'"
    failed=1
  elif [ "$before" != "$after" ]; then
    echo "FAIL $name: something outside the install folder changed:"
    diff <(echo "$before") <(echo "$after") || true
    failed=1
  else
    echo "ok   $name: $seen"
  fi
done <<< "$cases"
echo "link_cases: $n cases"
exit $failed
