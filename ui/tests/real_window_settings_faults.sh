#!/usr/bin/env bash
# Settings faults on the real program under a private Xvfb: with its settings file made of
# random bytes, empty, NUL bytes, a byte-order mark, a truncated date or key, replaced by a
# directory or a device link, unreadable, or in a folder it may not write (the last three as an
# unprivileged user), the program starts without a message, answers a reading request, and
# leaves the file as the case expects (untouched, or holding today's date). A readable date of
# 2001 asks the update question, which shows that the date planted in the faults is read.
# Usage: real_window_settings_faults.sh PROGRAM [CASE...]   (every case when none is named)
# Exits 77 (skipped) when Xvfb, xdotool or setpriv is missing.
set -euo pipefail

program=${1:?usage: real_window_settings_faults.sh PROGRAM [CASE...]}
shift
source "$(dirname "${BASH_SOURCE[0]}")/real_window_common.sh"
need_tools Xvfb xdotool setpriv cmp
start_display

# A clean first run writes today's date: its file is the reference of a good store, and its
# second line, `today_line`, the date line of `reference_date`. A run that spans midnight is
# made again, so that the line surely stands for that date.
reference=$work/reference.conf
make_reference() {
    local attempt before as_user=  # the reference run is the test's own user's
    for attempt in 1 2; do
        before=$(date +%F)
        use_user_folders "$work/reference"
        launch reference
        expect_silent_start "clean first run"
        kill_program "$launched"
        reference_date=$(date +%F)
        [[ $before == "$reference_date" ]] && break
    done
    cp "$XDG_CONFIG_HOME/Tolvenar/Tolvenar.conf" "$reference" || fail "a clean run wrote no settings"
    today_line=$(sed -n 2p "$reference")
    key=${today_line%%=*}
    [[ $(head -n 1 "$reference") == '[Settings]' && -n $key && $today_line == *=?* ]] ||
        fail "unexpected settings file: $(cat -A "$reference")"
}
make_reference
# 2001-01-01 through the settings transform: each character's Windows-1252 code plus 85.
old_date_line="$key=$(printf '\xe2\x80\xa1\xe2\x80\xa6\xe2\x80\xa6\xe2\x80\xa0\xe2\x80\x9a\xe2\x80\xa6\xe2\x80\xa0\xe2\x80\x9a\xe2\x80\xa6\xe2\x80\xa0')"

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
        # The date the program stored lies between the two taken around its run. Past
        # midnight that may be the later day: a new reference gives its line, and either the
        # line of the day before or that of the day after is right.
        lines=("$today_line")
        if [[ $started_on != "$reference_date" || $ended_on != "$reference_date" ]]; then
            make_reference
            lines+=("$today_line")
        fi
        stored=no
        for line in "${lines[@]}"; do
            if [[ -f $file ]] && grep -qxF "$line" "$file"; then
                stored=yes
            fi
        done
        [[ $stored == yes ]] ||
            fail "$name: today's date was not stored: $(head -c 300 "$file" | cat -A)"
        ;;
    esac
    echo "ok: $name"
    as_user=
done
echo "PASS: settings faults; launches: $launches, faults injected: $faults"
