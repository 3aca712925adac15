#!/usr/bin/env bash
# Makes the Debian package of a finished build and checks it: the files a station needs are in it,
# lintian finds no error, the menu entry and the metainfo pass their validators, the bash completion
# completes commands, options and values, and the unpacked programs read the files they ship and
# write into the user's data folder as an installed program does.
#   tests/package/check_package.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
# Output is piped into grep without -q: grep -q stops reading at its first match, and the writer's
# failed write would then fail the line under pipefail.
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

if ! cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  fail "cpack could not make the package"
fi
debs=("$work"/out/qx4718r_*.deb)
deb=${debs[0]}
[[ ${#debs[@]} -eq 1 && $(basename "$deb") =~ ^qx4718r_[0-9][0-9.]*_[a-z0-9]+\.deb$ ]] ||
  fail "expected one qx4718r_<version>_<arch>.deb, got: $(ls "$work/out")"
echo "package: $(basename "$deb")"

# Contents.
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/files"
expected=(
  /usr/bin/qx4718r /usr/bin/qx4718r-cli /usr/bin/qx4718r-sim /usr/bin/qx4718r-lang
  /usr/share/qx4718r/QX4718R.QXx /usr/share/qx4718r/QX4718RAccess.ini
  /usr/share/qx4718r/dec-logo.bmp
  /usr/share/applications/com.example.qx4718r.desktop
  /usr/share/metainfo/com.example.qx4718r.metainfo.xml
  /usr/share/icons/hicolor/48x48/apps/qx4718r.png
  /usr/share/icons/hicolor/128x128/apps/qx4718r.png
  /usr/share/icons/hicolor/scalable/apps/qx4718r.svg
  /usr/share/man/man1/qx4718r.1.gz /usr/share/man/man1/qx4718r-cli.1.gz
  /usr/share/man/man1/qx4718r-sim.1.gz /usr/share/man/man1/qx4718r-lang.1.gz
  /usr/share/bash-completion/completions/qx4718r-cli
  /usr/share/doc/qx4718r/README.Debian /usr/share/doc/qx4718r/copyright
  /usr/share/doc/qx4718r/changelog.gz
)
[[ -f $source/assets/QX4718RLimits.txt ]] && expected+=(/usr/share/qx4718r/QX4718RLimits.txt)
for file in "${expected[@]}"; do
  grep -qx "$file" "$work/files" || fail "$file is not in the package"
done
unexpected=$(grep -E '^/usr/bin/.' "$work/files" | grep -vE '^/usr/bin/qx4718r(-cli|-sim|-lang)?$' || true)
[[ -z $unexpected ]] || fail "programs that do not belong in the package: $unexpected"

depends=$(dpkg-deb -f "$deb" Depends)
for dependency in libqt6core6 libqt6widgets6 libqt6serialport6 fonts-liberation qt6-translations-l10n; do
  [[ $depends == *"$dependency"* ]] || fail "Depends lacks $dependency: $depends"
done
dpkg-deb -f "$deb" Description | grep dialout >/dev/null || fail "the description does not name the group dialout"

# Lint: errors fail, warnings are listed.
lintian --fail-on error --no-tag-display-limit "$deb" >"$work/lintian.log" 2>&1 || {
  cat "$work/lintian.log"
  fail "lintian reports errors"
}
grep -E '^[EWI]:' "$work/lintian.log" || true

dpkg-deb -x "$deb" "$work/root"
root=$work/root
desktop-file-validate "$root/usr/share/applications/com.example.qx4718r.desktop" ||
  fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/com.example.qx4718r.metainfo.xml" ||
  fail "appstreamcli validate"
# Every screenshot is a file of the repository under the address where it is published.
grep -o '<image>[^<]*</image>' "$root/usr/share/metainfo/com.example.qx4718r.metainfo.xml" |
  sed -E 's|<image>https?://[^/]+/[^/]+/||; s|</image>||' >"$work/screenshots"
[[ -s $work/screenshots ]] || fail "the metainfo names no screenshot"
while read -r shot; do
  [[ -f $source/$shot ]] || fail "screenshot $shot is not in the repository"
done <"$work/screenshots"
zcat "$root/usr/share/man/man1/qx4718r-cli.1.gz" | grep 'link\\-test' >/dev/null ||
  fail "the manual page of qx4718r-cli does not describe its commands"

# The completion, with stand-ins for the helpers of the bash-completion package.
complete_line() {
  bash -c '
    _init_completion() { words=("${COMP_WORDS[@]}"); cword=$COMP_CWORD; cur=${COMP_WORDS[COMP_CWORD]}; prev=${COMP_WORDS[COMP_CWORD-1]}; }
    _filedir() { COMPREPLY=("<${1:-files}>"); }
    complete() { :; }
    source "$0"
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
    _qx4718r_cli
    printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " "
  ' "$root/usr/share/bash-completion/completions/qx4718r-cli" "$@"
}
check_completion() {
  local expected=$1
  shift
  local got
  got=$(complete_line "$@")
  [[ $got == "$expected " ]] || fail "completing '$*' gave '$got', expected '$expected'"
}
check_completion "menu" qx4718r-cli me
check_completion "read write" qx4718r-cli menu ""
check_completion "--des --help --port" qx4718r-cli menu read --port 1 --
check_completion "semicolon tab" qx4718r-cli table a.dec --sep ""
check_completion "<-d>" qx4718r-cli read --folder ""
check_completion "<files>" qx4718r-cli page a.dec --pdf ""
check_completion "" qx4718r-cli read --port ""

# Unpacked, the programs form an installation: they read the files they ship and write into the
# user's data folder, never beside themselves.
home=$work/home
mkdir -p "$home"
installed() { env -u QX4718_PROGRAM_FOLDER -u XDG_DATA_HOME HOME="$home" "$@"; }
installed "$root/usr/bin/qx4718r-cli" --version | grep -x 'qx4718r-cli [0-9.]*' >/dev/null || fail "--version"
installed "$root/usr/bin/qx4718r-cli" texts --language 1 | grep 'Form2' >/dev/null ||
  fail "the installed qx4718r-cli does not read the shipped language file"
installed "$root/usr/bin/qx4718r-cli" calib access-words station >/dev/null ||
  fail "the installed qx4718r-cli cannot store access words"
[[ -f $home/.local/share/qx4718r/QX4718RAccess.ini ]] ||
  fail "the access words were not stored in the user's data folder"
[[ ! -e $root/usr/bin/QX4718RAccess.ini ]] || fail "the access words were stored beside the program"
echo "package checks passed"
