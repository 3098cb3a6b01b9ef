#!/bin/bash
# The README's package line cannot drift from what CI installs: every
# package that an apt-get install command in a code block of README.md
# names must be in .ci/run's list. $1 is the source tree.
set -u
quelle=$1
. "$(dirname "$0")/gemeinsam.sh"
ci=$(bash "$quelle/.ci/run" --pakete) || { echo "FAIL: bash .ci/run --pakete failed"; exit 1; }

code=$(readme_code "$quelle/README.md")
# Each command of those lines (split at && || ; |) that is apt-get install,
# after a prompt, sudo and variable settings.
befehle=0 genannt=0 fehlt=()
while read -ra w; do
    i=0
    [[ ${w[i]-} == [\$#] ]] && ((i += 1))
    [ "${w[i]-}" = sudo ] && ((i += 1))
    while [[ ${w[i]-} == [A-Za-z_]*=* ]]; do ((i += 1)); done
    [ "${w[i]-}" = apt-get ] && [ "${w[i + 1]-}" = install ] || continue
    ((befehle += 1))
    for p in "${w[@]:i+2}"; do
        case $p in
        -*) continue ;;
        '#'*) break ;;
        esac
        p=${p%%[=/]*} # a version or a release
        ((genannt += 1))
        grep -qxF -- "$p" <<<"$ci" || fehlt+=("$p")
    done
done < <(grep -F 'apt-get install' <<<"$code" | sed 's/&&/\n/g; s/||/\n/g; s/[;|]/\n/g')

((befehle)) || fail "README.md has no apt-get install command in a code block"
((${#fehlt[@]} == 0)) || fail "README.md's apt-get install names packages that .ci/run does not install: ${fehlt[*]}"
ende "README.md: $befehle apt-get install command(s), $genannt packages, each in .ci/run's list"
