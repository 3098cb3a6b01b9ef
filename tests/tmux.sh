# Sourced by the tests that read a tmux pane. Each start gets a tmux server
# and socket of its own, which end with the next start or with the test: a
# new server on the socket of one that is still ending may find it gone.
#   t ARGS...           tmux on the server of the last start
#   starte W CMD        the bash command CMD in a fresh pane W columns wide;
#                       quote what goes into CMD with printf %q
#   warte_auf TEXT      waits until the pane (wrapped rows joined) shows TEXT
#   laeuft              whether CMD is still running
#   warte_auf_ende      waits until CMD has ended and the pane with it, and
#                       puts CMD's exit status in $ende_status
#   zeile N             row N (from 1) of the pane with its history
#   letzte_zeilen N     the last N rows with text, as the terminal wrapped them
#
# tmux drops what it has not yet read from the terminal when the pane's
# process ends. So CMD runs in a subshell (an exit in it ends only CMD) of
# a bash that, once CMD has ended, sets the pane's title to "sieb-ende
# STATUS" (which tmux reads after all that CMD wrote) and then keeps the
# terminal open until warte_auf_ende has seen that title (for two minutes
# at most, should the test be gone); then it exits with CMD's status.
. "$(dirname "${BASH_SOURCE[0]}")/gemeinsam.sh"
verzeichnis tmux_dir tmux
conf=$tmux_dir/tmux.conf start=0
# How long a wait waits: after one has run out, the rest wait less, so that
# a program that hangs fails each case within the test's time limit.
frist=30
sock=$tmux_dir/socket0 frei=$tmux_dir/frei0
printf 'set -g remain-on-exit on\nset -g status off\n' >"$conf"
t() { tmux -S "$sock" -f "$conf" "$@"; }
beim_ende 't kill-server 2>/dev/null'
halte='(eval "$1"); s=$?
printf "\033]2;sieb-ende %s\a" "$s"
bis=$((SECONDS + 120))
until [ -e "$2" ] || ((SECONDS > bis)); do sleep 0.05; done
exit "$s"'

starte() {
    t kill-server 2>/dev/null
    start=$((start + 1))
    sock=$tmux_dir/socket$start frei=$tmux_dir/frei$start
    t new-session -d -x "$1" -y 50 bash -c "$halte" halte "$2" "$frei"
}
zeigt() { t capture-pane -p -J | grep -qF -- "$1"; }
warte_auf() {
    warte_bis $frist zeigt "$1" && return 0
    fail "expected the screen to show '$1' within $frist s; it shows:"$'\n'"$(t capture-pane -p -J)"
    frist=5
    return 1
}
titel() { t display -p '#{pane_title}'; }
laeuft() { local n; n=$(titel) && [[ $n != "sieb-ende "* ]]; }
ist_beendet() { local n; n=$(titel) && [[ $n == "sieb-ende "* ]]; }
ist_tot() { [ "$(t display -p '#{pane_dead}')" = 1 ]; }
warte_auf_ende() {
    ende_status=""
    if ! warte_bis $frist ist_beendet; then
        fail "expected the pane's command to end within $frist s; the screen shows:"$'\n'"$(t capture-pane -p -J)"
        frist=5
        return 1
    fi
    ende_status=$(titel)
    ende_status=${ende_status#sieb-ende }
    : >"$frei"
    warte_bis $frist ist_tot || {
        fail "expected the pane to close within $frist s of its command's end; pane_dead is '$(t display -p '#{pane_dead}')'"
        frist=5
        return 1
    }
}
zeile() { t capture-pane -p -S - | sed -n "$1p"; }
letzte_zeilen() { t capture-pane -p | grep -v '^$' | grep -v 'Pane is dead' | tail -"$1"; }
