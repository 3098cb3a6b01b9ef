#!/bin/bash
# windows_fenster.sh WINE SIEB_EXE tmux|konsole, with a WINEPREFIX of the
# test's own: where sieb.exe has its console alone, it asks for Enter after
# the list and waits for it, so that the window does not close over the
# list; where it shares the console, or its input is a pipe, it does not.
#   tmux     wine sieb.exe in a tmux pane, which Wine gives a console of
#            sieb's own (one process), after a short answer, after lines
#            longer than the C runtime reads at once and after a paste of
#            several lines; and with input from a pipe
#   konsole  wineconsole under Xvfb, typed into with xdotool: sieb.exe in a
#            window of its own, and sieb.exe started by cmd in cmd's window
set -u
wine=$1 exe=$2 art=$3
. "$(dirname "$0")/../gemeinsam.sh"
schluss="Zum Schliessen des Fensters die Eingabetaste druecken."
# Xvfb before Wine's first process, which opens its desktop on the
# display; the Wine server of this prefix ends before Xvfb, with the test.
if [ "$art" = konsole ]; then . "$(dirname "$0")/../xvfb.sh"; fi
wine_sh=$(dirname "$0")/wine.sh
beim_ende 'bash "$wine_sh" "$wine" "$exe" stop'
bash "$wine_sh" "$wine" "$exe" start || exit 1

if [ "$art" = tmux ]; then
    . "$(dirname "$0")/../tmux.sh"
    befehl=$(printf 'WINEPREFIX=%q WINEDEBUG=-all %q %q' "$WINEPREFIX" "$wine" "$exe")

    # After the answer, typed or pasted, the window waits for an Enter typed
    # after the list, then closes with status 0. The console hands the C
    # runtime at most 4096 characters of a line at a time, and keeps the
    # rest: the long lines are longer than that. wartet WHAT CMD ARGS...:
    # CMD ARGS types or pastes the answer.
    tippe() { t send-keys -l "$1"; t send-keys Enter; }
    einfuegen() { t set-buffer -- "$1"; t paste-buffer; }
    lang() { printf '30%*s' "$(($1 - 2))" '' | tr ' ' x; }
    wartet() {
        local was=$1
        shift
        starte 80 "$befehl"
        warte_auf "$prompt" || return
        "$@"
        warte_auf "$schluss" || return
        # That the window stays open is no event to wait for: it shows as
        # nothing happening, so a fixed wait, then the pane is looked at.
        sleep 2
        laeuft || { fail "$was: the window's console ended before a second Enter"; return; }
        [ "$(letzte_zeilen 2)" = "$(liste 30)"$'\n'"$schluss" ] ||
            fail "$was, Enter and 2 s: the screen ends: $(letzte_zeilen 2)"
        t send-keys Enter
        # The status as the pane's command saw it end, which it shows in the
        # pane's title before the pane closes: tmux itself may take long to
        # report it on a busy machine.
        warte_auf_ende || return
        [ "$ende_status" = 0 ] || fail "$was: after the second Enter: exit status $ende_status"
    }
    wartet "30" tippe 30
    [ "$(zeile 3)" = "$prompt"30 ] || fail "30: the answer's row is '$(zeile 3)'"
    wartet "a line of 4096 characters" tippe "$(lang 4096)"
    wartet "a line of 10000 characters" tippe "$(lang 10000)"
    wartet "a paste of three lines, the first of 5000 characters" einfuegen "$(lang 5000)"$'\n40\n50\n'

    # Input from a pipe: the list, and no wait.
    starte 80 "echo 30 | $befehl"
    warte_auf_ende
    t capture-pane -p -J | grep -qxF -- "$prompt$(liste 30)" || fail "piped: no list: $(letzte_zeilen 3)"
    ! t capture-pane -p -J | grep -qF -- "$schluss" || fail "piped: sieb asks for Enter"
    ende "wine sieb.exe in a console of its own waits for Enter, also after a line of 10000 characters;" \
        "with input from a pipe it does not"
fi

# wineconsole: sieb.exe alone in its window, then started by cmd in cmd's.
# Starts wineconsole with $2..., waits for its window, whose title contains
# $1, and keeps it in $fenster; the status goes to $dir/status.
oeffne() {
    local titel=$1 w=""
    shift
    rm -f "$dir/status"
    ("$wine" wineconsole "$@" >/dev/null 2>&1; echo $? >"$dir/status") &
    for _ in $(seq 150); do
        w=$(xdotool search --onlyvisible --name "$titel" 2>/dev/null | head -1)
        [ -n "$w" ] && break
        sleep 0.2
    done
    [ -n "$w" ] || { fail "no window named $titel"; return 1; }
    # Wine shows the window before it takes the keyboard focus; keys typed
    # before would go elsewhere.
    warte_bis 30 fokussiert "$w" || { fail "the window named $titel does not take the focus"; return 1; }
    fenster=$w
}
# Whether window $1 has the keyboard focus, once asked to take it.
fokussiert() {
    xdotool windowfocus "$1" 2>/dev/null
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}
# Focuses window $1 and types the keys $2...: with XTEST, as a keyboard
# would, since Wine may drop events that another client sends.
taste() {
    xdotool windowfocus --sync "$1" 2>/dev/null
    shift
    xdotool key --delay 50 "$@" 2>/dev/null
}
# Waits up to $1 tenths of a second for wineconsole to end.
warte_auf_status() {
    for _ in $(seq "$1"); do [ -s "$dir/status" ] && return 0; sleep 0.1; done
    return 1
}
# After the keys $1... the window must stay open 1.5 s, close at the next
# Enter, and wineconsole pass on sieb's exit status $status.
bleibt_offen() {
    oeffne "$(basename "$exe")" "$exe" || return
    taste "$fenster" "$@"
    # That the window stays open is no event to wait for: a fixed wait,
    # after which it must still be there.
    sleep 1.5
    if [ -s "$dir/status" ]; then
        fail "after $*: the window closed within 1.5 s"
        return
    fi
    taste "$fenster" Return
    warte_auf_status 100 || { fail "after $*: the window stayed open after one more Enter"; return; }
    [ "$(cat "$dir/status")" = "$status" ] || fail "after $*: status $(cat "$dir/status"), not $status"
}
status=0 bleibt_offen 3 0 Return
# Ctrl+Z and Enter end the input: no number, its message, and the wait.
status=1 bleibt_offen ctrl+z Return

# From cmd: cmd and sieb share the console, and the window closes with cmd.
if oeffne cmd.exe cmd /c "Z:${exe//\//\\}"; then
    taste "$fenster" 3 0 Return
    warte_auf_status 50 || fail "wineconsole cmd /c sieb.exe waits after the list"
fi
ende "wineconsole: sieb.exe in its own window waits for Enter, also after Ctrl+Z; started from cmd it does not"
