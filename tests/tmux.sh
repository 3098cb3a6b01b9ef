# Sourced by the tests that read a tmux pane. A tmux server of the test's
# own, whose panes stay open after their command ends, so that the screen
# can still be read; it ends with the test.
#   t ARGS...           tmux on that server
#   starte W CMD        CMD in a fresh pane W columns wide
#   warte_auf TEXT      waits until the pane (wrapped rows joined) shows TEXT
#   warte_auf_ende      waits until the pane's command has ended
#   zeile N             row N (from 1) of the pane with its history
#   letzte_zeilen N     the last N rows with text, as the terminal wrapped them
. "$(dirname "${BASH_SOURCE[0]}")/gemeinsam.sh"
verzeichnis tmux_dir tmux
sock=$tmux_dir/socket conf=$tmux_dir/tmux.conf
printf 'set -g remain-on-exit on\nset -g status off\n' >"$conf"
t() { tmux -S "$sock" -f "$conf" "$@"; }
beim_ende 't kill-server 2>/dev/null'

starte() {
    t kill-server 2>/dev/null
    t new-session -d -x "$1" -y 50 "$2"
}
warte_auf() {
    for _ in $(seq 100); do
        t capture-pane -p -J | grep -qF -- "$1" && return 0
        sleep 0.1
    done
    fail "screen never showed '$1'"
    t capture-pane -p -J
    return 1
}
warte_auf_ende() {
    for _ in $(seq 100); do
        [ "$(t display -p '#{pane_dead}')" = 1 ] && return 0
        sleep 0.1
    done
    fail "the pane's command did not end"
    return 1
}
zeile() { t capture-pane -p -S - | sed -n "$1p"; }
letzte_zeilen() { t capture-pane -p | grep -v '^$' | grep -v 'Pane is dead' | tail -"$1"; }
