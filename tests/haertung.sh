#!/bin/bash
# The hardening of the binary $1, read off the binary itself (hardening-check
# cannot see it in a static one): the stack probes and the canary in prim,
# indirect branch targets, and relocations bound and read-only before main.
set -u
b=$1
. "$(dirname "$0")/gemeinsam.sh"
prim=$(objdump -d --no-show-raw-insn -C "$b" | awk '/<prim\(int, bool\)>:/,/^$/')
[ -n "$prim" ] || { echo "FAIL: no prim(int, bool) in $b"; exit 1; }
grep -q 'endbr64' <<<"$prim" || fail "prim does not start with endbr64"
# Each page of the frame is touched as it is reserved: g++ with "or $0x0",
# clang++ with "movq $0x0".
grep -qE '(or[lq]|movq) +\$0x0,\(%rsp\)' <<<"$prim" || fail "prim does not probe its frame page by page"
grep -q '%fs:0x28' <<<"$prim" && grep -q '__stack_chk_fail' <<<"$prim" || fail "prim has no stack canary"
readelf -d "$b" | grep -q 'BIND_NOW' || fail "no BIND_NOW"
readelf -lW "$b" | grep -q 'GNU_RELRO' || fail "no GNU_RELRO segment"
readelf -h "$b" | grep -q 'DYN' || fail "not position-independent"
ende "hardening: probes, canary, endbr64, BIND_NOW, GNU_RELRO, PIE"
