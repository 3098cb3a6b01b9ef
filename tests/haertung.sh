#!/bin/bash
# The hardening of the binary $1, read off the binary itself (hardening-check
# cannot see it in a static one): the stack probes and the canary in prim,
# indirect branch targets, and relocations bound and read-only before main.
set -u
b=$1
. "$(dirname "$0")/gemeinsam.sh"
unuebersetzt
code=$(objdump -d --no-show-raw-insn -C "$b") || { echo "FAIL: objdump cannot read $b"; exit 1; }
prim=$(awk '/<prim\(int, bool\)>:/,/^$/' <<<"$code")
[ -n "$prim" ] || { echo "FAIL: no prim(int, bool) in $b"; exit 1; }
# The line after the label is the first instruction.
erste=$(sed -n '2{s/^ *[0-9a-f]*:[[:space:]]*//;p}' <<<"$prim")
[ "$erste" = endbr64 ] || fail "prim does not start with endbr64 but with: $erste"
# Each page of the frame is touched as it is reserved: g++ with "or $0x0",
# clang++ with "movq $0x0".
grep -qE '(or[lq]|movq) +\$0x0,\(%rsp\)' <<<"$prim" || fail "prim does not probe its frame page by page"
grep -q '%fs:0x28' <<<"$prim" && grep -q '__stack_chk_fail' <<<"$prim" || fail "prim has no stack canary"
dynamisch=$(readelf -d "$b") && programmkopf=$(readelf -lW "$b") && dateikopf=$(readelf -h "$b") ||
    { echo "FAIL: readelf cannot read $b"; exit 1; }
grep -q 'BIND_NOW' <<<"$dynamisch" || fail "no BIND_NOW"
grep -q 'GNU_RELRO' <<<"$programmkopf" || fail "no GNU_RELRO segment"
grep -q 'DYN' <<<"$dateikopf" || fail "not position-independent"
ende "hardening: probes, canary, endbr64, BIND_NOW, GNU_RELRO, PIE"
