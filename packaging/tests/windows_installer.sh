#!/usr/bin/env bash
# The Windows installer in a new Wine prefix, on the X server of the test run ($DISPLAY):
# installed silently (/S) into Program Files with its Start-menu shortcut and its entry in
# "Apps and features"; the installed program starts, shows its input window and writes its
# settings key; it still starts when other software points Qt at a broken platform plugin; the
# silent uninstaller removes every installed file and leaves the settings key.
# Usage: windows_installer.sh WINE64 INSTALLER QT_VERSION
set -euo pipefail
wine=${1:?wine64} installer=${2:?Tolvenar-<version>-win64.exe} qt_version=${3:?Qt version}
[[ -n ${DISPLAY:-} ]] || { echo "FAIL: no X display; scripts/windows.sh runs these tests" >&2; exit 1; }
[[ -f $installer ]] || { echo "FAIL: $installer is missing: cpack makes it (scripts/windows.sh)" >&2; exit 1; }
unset QT_QPA_PLATFORM QT_SCALE_FACTOR WINEPATH

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
    "$(dirname "$wine")/wineserver64" -k 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# shellcheck source=../../test_support/test_tools.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../test_support/test_tools.sh"
need_tools xdotool iconv perl
reg_export() {
    "$wine" reg export "$1" 'Z:'"${work//\//\\}"'\export.reg' /y >/dev/null 2>&1 || return 1
    iconv -f UTF-16LE -t UTF-8 "$work/export.reg"
}

"$wine" wineboot --init >/dev/null 2>&1
"$wine" "$installer" /S || fail "the silent install ended with $?"
# The installer's process may end before its files land.
folder="$WINEPREFIX/drive_c/Program Files/Tolvenar"
# Qt 6.7 moved the Windows Vista style into one plugin with the Windows 11 style.
if [[ $(printf '%s\n' 6.7 "$qt_version" | sort -V | head -n 1) == 6.7 ]]; then
    style=styles/qmodernwindowsstyle.dll
else
    style=styles/qwindowsvistastyle.dll
fi
expected=(Tolvenar.exe qt.conf Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libstdc++-6.dll libgcc_s_seh-1.dll
          libwinpthread-1.dll platforms/qwindows.dll "$style"
          imageformats/qgif.dll imageformats/qico.dll imageformats/qjpeg.dll Uninstall.exe)
for file in "${expected[@]}"; do
    wait_until test -f "$folder/$file" || fail "not installed: $file"
done
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tolvenar/Tolvenar.lnk"
[[ -f $shortcut ]] || fail "no Start-menu shortcut: $(find "$WINEPREFIX/drive_c/ProgramData" -name '*.lnk')"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tolvenar'
reg_export "$uninstall_key" | grep -q '"DisplayName"="Tolvenar' ||
    fail "no entry in Apps and features"
echo "ok: installed into Program Files with its shortcut and uninstaller"

# The installed program starts from its folder, with only the files it ships.
"$wine" "C:\\Program Files\\Tolvenar\\Tolvenar.exe" >"$work/program.log" 2>&1 &
pids+=($!)
shown() { [[ -n $(windows_titled 'Tolvenar v1\.0') ]]; }
wait_until shown || fail "the installed program showed no input window: $(head -c 2000 "$work/program.log")"
wait_until reg_export 'HKCU\Software\Tolvenar\Tolvenar' >/dev/null || fail "no settings key"
kill -9 "${pids[@]}"
gone() { [[ -z $(windows_titled 'Tolvenar v1\.0') ]]; }
wait_until gone ||
    fail "the program's window stayed"
echo "ok: the installed program starts and keeps its settings"

# Other software's Qt settings do not reach the program: a platform plugin that cannot load (the
# installed one, made to import a DLL that does not exist, as another program's plugin built
# against its own Qt would) in the places the variables name, and in a plugins folder inside the
# program's folder, which Qt takes as its own plugin folder unless qt.conf says otherwise.
foreign='C:\Foreign Qt'
foreign_plugin="$WINEPREFIX/drive_c/Foreign Qt/platforms/qwindows.dll"
mkdir -p "$(dirname "$foreign_plugin")"
perl -0777 -pe 's/Qt6Gui\.dll\0/Qt6Gux.dll\0/ or die "no import of Qt6Gui.dll\n"' \
    "$folder/platforms/qwindows.dll" >"$foreign_plugin" || fail "could not make the broken plugin"
cases=(
    # variable (Windows side) | its value | broken plugin copied to (under the program folder)
    "QT_PLUGIN_PATH|$foreign|"
    "QT_QPA_PLATFORM_PLUGIN_PATH|$foreign\\platforms|"
    "||plugins/platforms"
)
for case in "${cases[@]}"; do
    IFS='|' read -r variable value copy <<<"$case"
    # Wine keeps a Unix QT_X from Windows programs and hands them WINEQT_X as QT_X; Qt's
    # messages go to standard error, into the log, instead of the debugger.
    environment=(WINEQT_FORCE_STDERR_LOGGING=1)
    [[ -z $variable ]] || environment+=("WINE$variable=$value")
    if [[ -n $copy ]]; then
        mkdir -p "$folder/$copy"
        cp "$foreign_plugin" "$folder/$copy/"
    fi
    env "${environment[@]}" "$wine" "C:\\Program Files\\Tolvenar\\Tolvenar.exe" \
        >"$work/program.log" 2>&1 &
    pids+=($!)
    wait_until shown || fail "no input window with ${variable:-a plugin in $copy}${value:+=$value}:" \
        "$(head -c 2000 "$work/program.log")"
    kill -9 "${pids[-1]}"
    wait_until gone || fail "the program's window stayed"
    [[ -z $copy ]] || rm -r "${folder:?}/${copy%%/*}"
    echo "ok: starts with a broken platform plugin in ${variable:-$copy}"
done

# The uninstaller copies itself away and removes every file it installed; the settings stay.
"$wine" "C:\\Program Files\\Tolvenar\\Uninstall.exe" /S || fail "the silent uninstall ended with $?"
wait_until test ! -e "$folder" || fail "left behind: $(cd "$folder" && find . -type f)"
[[ ! -e $shortcut ]] || fail "the Start-menu shortcut stayed"
reg_export "$uninstall_key" >/dev/null && fail "the Apps and features entry stayed"
reg_export 'HKCU\Software\Tolvenar\Tolvenar' >/dev/null || fail "the uninstaller removed the settings"
echo "ok: uninstalled; the settings key stays"
