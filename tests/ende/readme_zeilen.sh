#!/bin/bash
# readme_zeilen.sh SOURCE_DIR: README.md's code lines are what CI runs.
# - Its commands that build and start the program, build and run the
#   tests, and make the .deb and the zip stand there word for word as
#   gemeinsam.sh has them (befehl_programm ...), which CI runs.
# - The packages it tells a user to install are exactly those that CI's
#   readme check installs (bash .ci/run --pakete readme), plus git, which
#   makes the clone: one missing leaves the user a build that CI never
#   ran, one too many a dependency nothing tests. Every apt-get install or
#   apt install command in its code lines counts, with any options before
#   or after install.
set -u
set -o pipefail
quelle=$1
. "$(dirname "$0")/../gemeinsam.sh"
ci=$(bash "$quelle/.ci/run" --pakete readme) || { echo "FAIL: bash .ci/run --pakete readme failed"; exit 1; }
soll=$(printf '%s\ngit\n' "$ci" | sort -u)

# The options of apt and apt-get that take a value as the next word.
mit_wert=" -o -t -c -a --option --target-release --config-file --host-architecture "
code=$(readme_code "$quelle/README.md")
for befehl in "$befehl_programm" "$befehl_tests" "$befehl_deb" "$befehl_zip"; do
    n=$(grep -cxF -- "$befehl" <<<"$code")
    [ "$n" = 1 ] || fail "README.md must give this command once, as a code line of its own (it has it $n times): $befehl"
done
befehle=0 genannt=()
# Each command of those lines (split at && || ; | and parentheses), after a
# prompt, sudo, env and variable settings.
while read -ra w; do
    i=0
    [[ ${w[i]-} == [\$#] ]] && ((i += 1))
    while [[ ${w[i]-} == sudo || ${w[i]-} == env || ${w[i]-} == [A-Za-z_]*=* ]]; do ((i += 1)); done
    [[ ${w[i]-} == apt || ${w[i]-} == apt-get ]] || continue
    # The first word that is not an option is the action.
    for ((i += 1; i < ${#w[@]}; i++)); do
        case ${w[i]} in
        -*) [[ $mit_wert == *" ${w[i]} "* ]] && ((i += 1)) ;;
        *) break ;;
        esac
    done
    [ "${w[i]-}" = install ] || continue
    ((befehle += 1))
    for ((i += 1; i < ${#w[@]}; i++)); do
        p=${w[i]}
        case $p in
        '#'*) break ;;
        -*) [[ $mit_wert == *" $p "* ]] && ((i += 1)); continue ;;
        [./~]*) continue ;; # a package file, such as ./build-deb/sieb_*.deb
        esac
        genannt+=("${p%%[=/]*}") # without a version or a release
    done
done < <(sed 's/&&/\n/g; s/||/\n/g; s/[;|()]/\n/g' <<<"$code")

((befehle)) || fail "README.md has no apt-get install command in a code line"
ist=$(printf '%s\n' "${genannt[@]}" | sort -u)
zu_viel=$(comm -13 <(echo "$soll") <(echo "$ist") | tr '\n' ' ')
fehlt=$(comm -23 <(echo "$soll") <(echo "$ist") | tr '\n' ' ')
[ -z "$zu_viel" ] || fail "README.md installs packages that CI's readme check does not: $zu_viel"
[ -z "$fehlt" ] || fail "README.md does not install what CI's readme check installs: $fehlt"
ende "README.md: the four commands CI runs, $befehle install command(s), the $(grep -c . <<<"$ist") packages of CI's readme check and git"
