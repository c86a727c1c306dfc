#!/usr/bin/env bash
# The Windows installer in a new Wine prefix, on the X server of the test run ($DISPLAY), silent
# throughout (/S): for the current user by default (Local AppData's Programs folder, HKCU entry in
# "Apps and features", the user's Start menu) and for all users with /AllUsers (Program Files,
# HKLM, the common Start menu); installed again, in the same or the other scope, it replaces the
# earlier install and leaves one entry. The installed program starts, shows its input window and
# writes its settings key; it still starts when other software points Qt at a broken platform
# plugin. While it runs, the installer and the uninstaller fail and leave its files alone. The
# silent uninstaller removes every installed file and keeps the settings key unless given
# /RemoveSettings.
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
# A Windows path with its %VARIABLES% expanded by Wine's cmd (which quotes it when it has a
# space), and the same path on this side.
expand() { "$wine" cmd /c echo "$1" 2>/dev/null | tr -d '\r"'; }
unix_path() {
    local path=${1#[Cc]:\\}
    printf '%s\n' "$WINEPREFIX/drive_c/${path//\\//}"
}
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Tolvenar'
settings_key='HKCU\Software\Tolvenar'
# Qt 6.7 moved the Windows Vista style into one plugin with the Windows 11 style.
if [[ $(printf '%s\n' 6.7 "$qt_version" | sort -V | head -n 1) == 6.7 ]]; then
    style=styles/qmodernwindowsstyle.dll
else
    style=styles/qwindowsvistastyle.dll
fi
expected=(Tolvenar.exe qt.conf Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libstdc++-6.dll libgcc_s_seh-1.dll
          libwinpthread-1.dll platforms/qwindows.dll "$style"
          imageformats/qgif.dll imageformats/qico.dll imageformats/qjpeg.dll Uninstall.exe)

# The two scopes: where each puts the program, its entry and its Start-menu shortcut.
declare -A scope_name scope_folder scope_root scope_programs
scope_name[user]="the current user"
scope_name[all]="all users"
scope_folder[user]=$(expand '%LOCALAPPDATA%\Programs\Tolvenar')
scope_root[user]=HKCU
scope_programs[user]=$(expand '%APPDATA%\Microsoft\Windows\Start Menu\Programs')
scope_folder[all]=$(expand '%ProgramFiles%\Tolvenar')
scope_root[all]=HKLM
scope_programs[all]=$(expand '%ProgramData%\Microsoft\Windows\Start Menu\Programs')
for scope in user all; do
    [[ ${scope_folder[$scope]} == [Cc]:\\* && ${scope_programs[$scope]} == [Cc]:\\* ]] ||
        fail "Wine's cmd did not expand the $scope folders: ${scope_folder[$scope]}, ${scope_programs[$scope]}"
done
other_scope() { if [[ $1 == user ]]; then echo all; else echo user; fi; }

# Installed for scope $1 only: every file in its folder, one entry (in its root, naming that
# folder), the shortcut to the program in its Start menu; nothing in the other scope's places.
check_installed() {
    local scope=$1 other folder file shortcut
    other=$(other_scope "$scope")
    folder=$(unix_path "${scope_folder[$scope]}")
    for file in "${expected[@]}"; do
        wait_until test -f "$folder/$file" ||
            fail "${scope_name[$scope]}: not installed: ${scope_folder[$scope]}\\$file"
    done
    reg_export "${scope_root[$scope]}\\$uninstall_key" >"$work/entry.txt" ||
        fail "${scope_name[$scope]}: no entry in Apps and features under ${scope_root[$scope]}"
    grep -q '"DisplayName"="Tolvenar' "$work/entry.txt" || fail "${scope_name[$scope]}: the entry has no name"
    grep -qiF "\"InstallLocation\"=\"${scope_folder[$scope]//\\/\\\\}\"" "$work/entry.txt" ||
        fail "${scope_name[$scope]}: the entry names another folder: $(grep InstallLocation "$work/entry.txt")"
    ! reg_export "${scope_root[$other]}\\$uninstall_key" >/dev/null ||
        fail "${scope_name[$scope]}: a second entry in Apps and features, under ${scope_root[$other]}"
    shortcut=$(unix_path "${scope_programs[$scope]}\\Tolvenar\\Tolvenar.lnk")
    [[ -f $shortcut ]] ||
        fail "${scope_name[$scope]}: no Start-menu shortcut: $(find "$WINEPREFIX/drive_c" -name '*.lnk')"
    grep -qaiF "${scope_folder[$scope]}\\Tolvenar.exe" "$shortcut" ||
        fail "${scope_name[$scope]}: the shortcut does not start ${scope_folder[$scope]}\\Tolvenar.exe"
    [[ ! -e $(unix_path "${scope_folder[$other]}") ]] ||
        fail "${scope_name[$scope]}: files left in the folder for ${scope_name[$other]}"
    [[ ! -e $(unix_path "${scope_programs[$other]}\\Tolvenar") ]] ||
        fail "${scope_name[$scope]}: a shortcut left in the Start menu for ${scope_name[$other]}"
}
# Uninstalled silently with the switches given (after /S): no file, shortcut or entry left in
# either scope. The uninstaller copies itself away and ends before it is done.
absent_key() { ! reg_export "$1" >/dev/null; }
uninstall() {
    local scope=$1 folder scope_
    shift
    folder=$(unix_path "${scope_folder[$scope]}")
    "$wine" "${scope_folder[$scope]}\\Uninstall.exe" /S "$@" ||
        fail "${scope_name[$scope]}: the silent uninstall ended with $?"
    wait_until test ! -e "$folder" || fail "${scope_name[$scope]}: left behind: $(cd "$folder" && find . -type f)"
    for scope_ in user all; do
        wait_until test ! -e "$(unix_path "${scope_programs[$scope_]}\\Tolvenar")" ||
            fail "${scope_name[$scope]}: the Start-menu shortcut stayed"
        wait_until absent_key "${scope_root[$scope_]}\\$uninstall_key" ||
            fail "${scope_name[$scope]}: the Apps and features entry under ${scope_root[$scope_]} stayed"
    done
}

# Installed, then installed again: the second install keeps the first one's scope unless its
# switch names the other; the earlier version is uninstalled first (the value planted in its
# entry goes) and one entry stays.
upgrades=(
    # first install's switch | second install's switch | scope of the first | scope in the end
    "||user|user"
    "/AllUsers||all|all"
    "|/AllUsers|user|all"
    "/AllUsers|/CurrentUser|all|user"
)
for case in "${upgrades[@]}"; do
    IFS='|' read -r first second first_scope last_scope <<<"$case"
    "$wine" "$installer" /S ${first:+"$first"} || fail "the silent install /S $first ended with $?"
    check_installed "$first_scope"
    echo "ok: /S${first:+ $first} installs for ${scope_name[$first_scope]}"
    "$wine" reg add "${scope_root[$first_scope]}\\$uninstall_key" /v Planted /d earlier /f >/dev/null 2>&1 ||
        fail "could not mark the earlier entry"
    "$wine" "$installer" /S ${second:+"$second"} ||
        fail "the silent install /S $second over /S $first ended with $?"
    check_installed "$last_scope"
    ! grep -q '"Planted"' "$work/entry.txt" || fail "/S $second over /S $first kept the earlier entry"
    echo "ok: /S${second:+ $second} over /S${first:+ $first} replaces it, for ${scope_name[$last_scope]}," \
        "with one entry"
    uninstall "$last_scope"
done

# For the checks that follow, installed for the current user.
"$wine" "$installer" /S || fail "the silent install ended with $?"
check_installed user
program="${scope_folder[user]}\\Tolvenar.exe"
folder=$(unix_path "${scope_folder[user]}")
echo "ok: installed for the current user with its shortcut and uninstaller"

# The installed program starts from its folder, with only the files it ships.
"$wine" "$program" >"$work/program.log" 2>&1 &
pids+=($!)
shown() { [[ -n $(windows_titled 'Tolvenar v1\.0') ]]; }
wait_until shown || fail "the installed program showed no input window: $(head -c 2000 "$work/program.log")"
wait_until reg_export 'HKCU\Software\Tolvenar\Tolvenar' >/dev/null || fail "no settings key"
echo "ok: the installed program starts and keeps its settings"

# While it runs, the installer and the uninstaller (run in place with _?=, so that the exit code
# is its own) fail and leave every file as it was: same names, sizes, times and contents.
snapshot() { (cd "$folder" && find . -printf '%p %s %T@\n' && find . -type f -exec md5sum {} +) | LC_ALL=C sort; }
snapshot >"$work/before.txt"
while_running=(
    # what | program (a path on either side) | its arguments
    "installer|$installer|/S|"
    "uninstaller|${scope_folder[user]}\\Uninstall.exe|/S|_?=${scope_folder[user]}"
)
for case in "${while_running[@]}"; do
    IFS='|' read -r what file argument1 argument2 <<<"$case"
    status=0
    "$wine" "$file" "$argument1" ${argument2:+"$argument2"} || status=$?
    ((status != 0)) || fail "the silent $what ended with 0 while the program ran"
    snapshot | diff "$work/before.txt" - >"$work/changes.txt" ||
        fail "the $what changed files while the program ran: $(head -c 1000 "$work/changes.txt")"
    reg_export "HKCU\\$uninstall_key" >/dev/null || fail "the $what removed the entry while the program ran"
    echo "ok: the silent $what ends with $status while the program runs and leaves its files"
done
kill -9 "${pids[@]}"
gone() { [[ -z $(windows_titled 'Tolvenar v1\.0') ]]; }
wait_until gone ||
    fail "the program's window stayed"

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
    env "${environment[@]}" "$wine" "$program" \
        >"$work/program.log" 2>&1 &
    pids+=($!)
    wait_until shown || fail "no input window with ${variable:-a plugin in $copy}${value:+=$value}:" \
        "$(head -c 2000 "$work/program.log")"
    kill -9 "${pids[-1]}"
    wait_until gone || fail "the program's window stayed"
    [[ -z $copy ]] || rm -r "${folder:?}/${copy%%/*}"
    echo "ok: starts with a broken platform plugin in ${variable:-$copy}"
done

# Uninstalled silently, the settings key stays; with /RemoveSettings it goes.
removals=(
    # uninstaller's switch after /S | the settings key afterwards
    "|kept"
    "/RemoveSettings|removed"
)
for case in "${removals[@]}"; do
    IFS='|' read -r switch settings <<<"$case"
    if [[ ! -e $folder ]]; then
        "$wine" "$installer" /S || fail "the silent install ended with $?"
        check_installed user
    fi
    "$wine" reg add "$settings_key\\Tolvenar" /v Probe /d 1 /f >/dev/null 2>&1 ||
        fail "could not write the settings key"
    uninstall user ${switch:+"$switch"}
    if reg_export "$settings_key" >/dev/null; then state=kept; else state=removed; fi
    [[ $state == "$settings" ]] || fail "uninstalled with /S $switch: the settings key is $state, not $settings"
    echo "ok: uninstalled with /S${switch:+ $switch}; the settings key is $settings"
done
