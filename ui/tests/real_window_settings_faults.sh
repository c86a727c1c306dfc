#!/usr/bin/env bash
# Settings faults on the real program under a private Xvfb: with its settings file made of
# random bytes, empty, NUL bytes, a byte-order mark, a truncated date or key, replaced by a
# directory or a device link, unreadable, or in a folder it may not write (the last three as an
# unprivileged user), the program starts without a message, answers a reading request, and
# leaves the file as the case expects (untouched, or holding today's date). A readable date of
# 2001 asks the update question, which shows that the date planted in the faults is read.
# Usage: real_window_settings_faults.sh PROGRAM [CASE...]   (every case when none is named)
# Skipped (exit 77), or failed where every test must run, when Xvfb, xdotool or setpriv is
# missing.
set -euo pipefail

program=${1:?usage: real_window_settings_faults.sh PROGRAM [CASE...]}
shift
source "$(dirname "${BASH_SOURCE[0]}")/real_window_common.sh"
need_tools Xvfb xdotool setpriv cmp
start_display

# The stored date line, written out here rather than taken from the program: the key "Duration"
# and the value, a date as yyyy-MM-dd, each through the settings transform (every character's
# Windows-1252 code plus 85), as Qt writes them to an INI file: the key's characters beyond
# ASCII escaped as %XX (up to U+00FF) or %UXXXX, the value in UTF-8.
key='%U2122%CA%C7%B6%C9%BE%C4%C3'
# '-' and the digits 0 to 9 plus 85: Windows-1252 0x82 and 0x85 to 0x8E (0x8D is undefined
# there and stands for U+008D), as UTF-8 bytes.
declare -A shifted=(
    [-]=$'\xe2\x80\x9a' [0]=$'\xe2\x80\xa6' [1]=$'\xe2\x80\xa0' [2]=$'\xe2\x80\xa1'
    [3]=$'\xcb\x86' [4]=$'\xe2\x80\xb0' [5]=$'\xc5\xa0' [6]=$'\xe2\x80\xb9' [7]=$'\xc5\x92'
    [8]=$'\xc2\x8d' [9]=$'\xc5\xbd'
)
# The settings file's date line for the date $1 (yyyy-MM-dd).
date_line() {
    local text=$1 encoded= i
    for ((i = 0; i < ${#text}; i++)); do
        encoded+=${shifted[${text:i:1}]}
    done
    printf '%s=%s' "$key" "$encoded"
}
old_date_line=$(date_line 2001-01-01)

# A clean first run writes today's date: its file is the reference of a good store, for the
# faults that damage a good file, and it must hold the date line of the day it ran on.
reference=$work/reference.conf
make_reference() {
    local before after as_user=  # the reference run is the test's own user's
    before=$(date +%F)
    use_user_folders "$work/reference"
    launch reference
    expect_silent_start "clean first run"
    kill_program "$launched"
    after=$(date +%F)
    cp "$XDG_CONFIG_HOME/Tolvenar/Tolvenar.conf" "$reference" || fail "a clean run wrote no settings"
    [[ $(head -n 1 "$reference") == '[Settings]' ]] &&
        grep -qxF -e "$(date_line "$before")" -e "$(date_line "$after")" "$reference" ||
        fail "the clean run did not store today's date: $(cat -A "$reference")"
}
make_reference

# Each fault gets the path of the settings file, whose folder exists.
settings_random() { head -c 65536 /dev/urandom >"$1"; }
settings_empty() { : >"$1"; }
settings_nul() { head -c 4096 /dev/zero >"$1"; }
settings_bom_only() { printf '\xef\xbb\xbf' >"$1"; }
settings_bom_recent() { { printf '\xef\xbb\xbf' && cat "$reference"; } >"$1"; }
settings_truncated_date() { head -c $(($(wc -c <"$reference") - 8)) "$reference" >"$1"; }
settings_truncated_key() { head -c 18 "$reference" >"$1"; }
settings_directory() { mkdir "$1"; }
settings_device_link() { ln -s /dev/zero "$1"; }
settings_fifo() { mkfifo "$1"; }
# The settings file shared by every program of an organisation named like this one.
settings_fifo_shared() { mkfifo "$(dirname "$(dirname "$1")")/Tolvenar.conf"; }
settings_unreadable() { printf '[Settings]\n%s\n' "$old_date_line" >"$1" && chmod 000 "$1"; }
settings_readonly_folder() { chmod 555 "$(dirname "$1")"; }
settings_readonly_config() { rmdir "$(dirname "$1")" && chmod 555 "$(dirname "$(dirname "$1")")"; }
settings_old_date() { printf '[Settings]\n%s\n' "$old_date_line" >"$1"; }

# case, what the settings path holds afterwards, user to run as
#   same: what the fault left, untouched; today: a file with today's date
cases=(
    "settings_random today"
    "settings_empty today"
    "settings_nul today"
    "settings_bom_only today"
    "settings_bom_recent same"
    "settings_truncated_date same"
    "settings_truncated_key today"
    "settings_directory same"
    "settings_device_link same"
    "settings_unreadable same 65534"
    "settings_readonly_folder same 65534"
    "settings_readonly_config same 65534"
    "settings_old_date today"
    "settings_fifo same"
    "settings_fifo_shared today"
)
chosen=("$@")
if ((${#chosen[@]} == 0)); then
    for entry in "${cases[@]}"; do
        chosen+=("${entry%% *}")
    done
fi

# What is at path $1, as "type mode" and its bytes when it is a file.
state_of() {
    stat -c '%F %a' "$1" 2>/dev/null || echo absent
    [[ -f $1 ]] || return 0
    local mode
    mode=$(stat -c %a "$1")
    chmod u+r "$1"
    md5sum <"$1"
    chmod "$mode" "$1"
}
# Runs the fault as the case's user, so what it makes belongs to that user.
inject() {
    local name=$1 path=$2
    if [[ -n $as_user && $(id -u) -eq 0 ]]; then
        setpriv --reuid="$as_user" --regid="$as_user" --clear-groups -- \
            bash -c "reference='$reference' old_date_line='$old_date_line'
                     $(declare -f "$name"); $name '$path'"
    else
        "$name" "$path"
    fi
}

faults=0 launches=1
for name in "${chosen[@]}"; do
    entry=$(printf '%s\n' "${cases[@]}" | grep "^$name " || true)
    [[ -n $entry ]] || fail "no case $name"
    read -r _ after user <<<"$entry"
    as_user=${user:-}
    use_user_folders "$work/$name" "$as_user"
    folder=$XDG_CONFIG_HOME/Tolvenar
    file=$folder/Tolvenar.conf
    mkdir -p "$folder"
    [[ -n $as_user && $(id -u) -eq 0 ]] && chown "$as_user:$as_user" "$folder"
    inject "$name" "$file"
    faults=$((faults + 1))
    before=$(state_of "$file")

    started_on=$(date +%F)
    launch "$name"
    launches=$((launches + 1))
    if [[ $name == settings_old_date ]]; then
        # The update question; Escape answers No.
        wait_for 200 message_box_shown || fail "$name: the date of 2001 asked nothing"
        focus "$(windows_titled 'Tolvenar' | head -n 1)"
        keys Escape
    fi
    expect_silent_start "$name"
    request_reading "$name"
    kill_program "$launched"
    ended_on=$(date +%F)

    case $after in
    same)
        [[ $(state_of "$file") == "$before" ]] ||
            fail "$name: the settings path changed: $(state_of "$file")"
        ;;
    today)
        # The date the program stored lies between the two taken around its run.
        [[ -f $file ]] &&
            grep -qxF -e "$(date_line "$started_on")" -e "$(date_line "$ended_on")" "$file" ||
            fail "$name: today's date was not stored: $(head -c 300 "$file" | cat -A)"
        ;;
    esac
    echo "ok: $name"
    as_user=
done
echo "PASS: settings faults; launches: $launches, faults injected: $faults"
