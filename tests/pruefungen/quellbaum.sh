# The start of the checks that read the source tree, run as
# bash SCRIPT SOURCE_TREE [...]: sourced as their first command, it sets
# -u, sources gemeinsam.sh and changes into SOURCE_TREE ($1), where they
# name the files relative to it.
set -u
. "$(dirname "${BASH_SOURCE[0]}")/../gemeinsam.sh"
cd "$1" || fail "cannot change into the source tree '$1'"
