#!/bin/bash
# The hardening of the Linux binary $1, read off the binary itself
# (hardening-check cannot see it in a static one) with GNU's objdump $2 and
# the readelf $3 of its architecture, by default the host's: the stack
# probes and the canary in prim, indirect branch targets, and relocations
# bound and read-only before main. The architecture and the compiler are
# read off the binary too, and each is checked for what its compiler
# applies.
set -u
b=$1 objdump=${2:-objdump} readelf=${3:-readelf}
. "$(dirname "$0")/../gemeinsam.sh"
unuebersetzt

# How each architecture, as Debian names it, does what is checked: lines
# "ARCH REGEX", all of whose extended regular expressions must match a line
# of prim. armel and armhf (ARM or Thumb-2) alike, so do mipsel and
# mips64el.
#
# The probes: prim's frame (about 100 KB) is reserved a page at a time, or
# at arm64 64 KiB, g++'s guard size there, and each step is touched. g++
# and clang++ do that on x86 with "or $0x0" and "movq $0x0".
sonden=(
    'amd64 sub +\$0x1000,%rsp'
    'amd64 (or[lq]|movq) +\$0x0,\(%rsp\)'
    'i386 sub +\$0x1000,%esp'
    'i386 (or[lq]|movl) +\$0x0,\(%esp\)'
    'arm64 sub[[:space:]]+sp, sp, #0x10, lsl #12'
    'arm64 str[[:space:]]+xzr, \[sp(, #[0-9]+)?\]'
    'armel sub(\.w)?[[:space:]]+ip, ip, #4096'
    'armel str(\.w)?[[:space:]]+r0, \[ip\]'
    'armhf sub(\.w)?[[:space:]]+ip, ip, #4096'
    'armhf str(\.w)?[[:space:]]+r0, \[ip\]'
    'mips64el daddiu[[:space:]]+([a-z0-9]+),\1,-4096'
    'mips64el sd[[:space:]]+zero,0\('
    'mipsel addiu[[:space:]]+([a-z0-9]+),\1,-4096'
    'mipsel sw[[:space:]]+zero,0\('
    'ppc64el stdu[[:space:]]+r0,-4096\(r1\)'
    's390x lay[[:space:]]+%r15,-4096\(%r15\)'
    's390x cg[[:space:]]+%r0,[0-9]+\(%r15\)'
)
# The canary: the guard read from the thread's control block (x86, ppc64el,
# s390x) or from __stack_chk_guard, and __stack_chk_fail called when it
# changed. arm64, arm and riscv64 read __stack_chk_guard through the GOT,
# which objdump does not name in a static program: the call, which g++
# makes only after it compared the canary, stands for it there.
kanarien=(
    'amd64 %fs:0x28' 'amd64 call.*<__stack_chk_fail'
    'i386 %gs:0x14' 'i386 call.*<__stack_chk_fail'
    'arm64 bl[[:space:]].*<__stack_chk_fail'
    'armel blx?[[:space:]].*<__stack_chk_fail'
    'armhf blx?[[:space:]].*<__stack_chk_fail'
    'mips64el <__stack_chk_guard>' 'mips64el <__stack_chk_fail>'
    'mipsel <__stack_chk_guard>' 'mipsel <__stack_chk_fail>'
    'ppc64el -28688\(r13\)' 'ppc64el bl[[:space:]].*__stack_chk_fail'
    'riscv64 jal[[:space:]].*<__stack_chk_fail'
    's390x ear[[:space:]]+%r[0-9]+,%a0' 's390x brasl[[:space:]].*<__stack_chk_fail'
)
# Indirect branch targets (-fcf-protection): x86 only, where prim starts
# with endbr. g++ for the other processors rejects the flag, and
# cmake/haertung.cmake leaves it out there.
sprungziele=('amd64 endbr64' 'i386 endbr32')
# A flag that a compiler takes but does not apply, "ARCH COMPILER FLAG
# reason", COMPILER GCC-N or clang-N as read off the binary's .comment: the
# test says so instead of failing, and fails if the binary shows it after
# all.
ausnahmen=(
    "riscv64 GCC-12 -fstack-clash-protection g++ 12 for riscv64 compiles prim the same with it as without"
    "riscv64 GCC-14 -fstack-clash-protection g++ 14 for riscv64 compiles prim the same with it as without"
)

dateikopf=$("$readelf" -hW "$b") && programmkopf=$("$readelf" -lW "$b") && dynamisch=$("$readelf" -dW "$b") &&
    kommentar=$("$readelf" -p .comment "$b") || { echo "FAIL: $readelf cannot read $b"; exit 1; }
maschine=$(sed -n 's/^ *Machine: *//p' <<<"$dateikopf")
klasse=$(sed -n 's/^ *Class: *//p' <<<"$dateikopf")
case "$maschine $klasse" in
    "Advanced Micro Devices X86-64 ELF64") arch=amd64 ;;
    "Intel 80386 ELF32") arch=i386 ;;
    "AArch64 ELF64") arch=arm64 ;;
    "ARM ELF32") grep -q 'hard-float ABI' <<<"$dateikopf" && arch=armhf || arch=armel ;;
    "MIPS R3000 ELF64") arch=mips64el ;;
    "MIPS R3000 ELF32") arch=mipsel ;;
    "PowerPC64 ELF64") arch=ppc64el ;;
    "RISC-V ELF64") arch=riscv64 ;;
    "IBM S/390 ELF64") arch=s390x ;;
    *) echo "FAIL: $b is for $maschine ($klasse), which this test cannot read"; exit 1 ;;
esac
# The compiler: clang's line, or else GCC's major versions (the C library's
# objects bring GCC's line into a clang++ program too).
uebersetzer=$(sed -nE 's/.*clang version ([0-9]+).*/clang-\1/p' <<<"$kommentar" | sort -u | paste -sd+)
[ -n "$uebersetzer" ] ||
    uebersetzer=$(sed -nE 's/.*GCC: .* ([0-9]+)\.[0-9]+\.[0-9]+$/GCC-\1/p' <<<"$kommentar" | sort -u | paste -sd+)

"$objdump" --version 2>/dev/null | grep -q '^GNU objdump' ||
    { echo "FAIL: $objdump is not GNU's objdump, whose syntax this test reads"; exit 1; }
code=$("$objdump" -d --no-show-raw-insn -C "$b") || { echo "FAIL: $objdump cannot read $b"; exit 1; }
prim=$(awk '/<prim\(int, bool\)>:/,/^$/' <<<"$code")
[ -n "$prim" ] || { echo "FAIL: no prim(int, bool) in $b"; exit 1; }
if [[ $arch == mips* ]]; then
    # MIPS reaches every function and datum of another object through its
    # GOT, at an offset from gp; readelf -A names each one's slot.
    while read -r zugriff name; do
        prim=${prim//"$zugriff"/"<$name>"}
    done < <("$readelf" -AW "$b" | awk '$2 ~ /\(gp\)$/ && $NF ~ /^__stack_chk_/ { print $2, $NF }')
fi

# da TABLE: whether every line of prim that TABLE (an array's name) gives
# for this architecture is there; false when it gives none.
da() {
    local -n tabelle=$1
    local e gefunden=false
    for e in "${tabelle[@]}"; do
        [ "${e%% *}" = "$arch" ] || continue
        grep -qE -- "${e#* }" <<<"$prim" || return 1
        gefunden=true
    done
    $gefunden
}
gesehen=() fehlt=()
# pruefe FLAG WHAT TABLE: WHAT, which FLAG gives, is in prim, or this
# compiler's exception for FLAG says why not.
pruefe() {
    local e a u f grund ausnahme=""
    for e in "${ausnahmen[@]}"; do
        read -r a u f grund <<<"$e"
        [ "$a $u $f" = "$arch $uebersetzer $1" ] && ausnahme=$grund
    done
    if da "$3"; then
        gesehen+=("$2")
        [ -z "$ausnahme" ] || fail "$2 ($1) are in prim, yet an exception for $arch $uebersetzer says: $ausnahme"
    elif [ -n "$ausnahme" ]; then
        fehlt+=("$2 ($1): $ausnahme")
    else
        fail "prim ($arch, $uebersetzer) lacks $2 ($1)"
    fi
}
pruefe -fstack-clash-protection probes sonden
pruefe -fstack-protector-strong canary kanarien
# Indirect branch targets: prim's first instruction, the line after its
# label.
erste=$(sed -n '2{s/^ *[0-9a-f]*:[[:space:]]*//;p}' <<<"$prim")
endbr=""
for e in "${sprungziele[@]}"; do
    [ "${e%% *}" = "$arch" ] && endbr=${e#* }
done
if [ -z "$endbr" ]; then
    fehlt+=("endbr (-fcf-protection): x86 only")
elif [ "$erste" = "$endbr" ]; then
    gesehen+=("$endbr")
else
    fail "prim ($arch) does not start with $endbr but with: $erste"
fi

grep -q 'BIND_NOW' <<<"$dynamisch" || fail "no BIND_NOW"
grep -q 'GNU_RELRO' <<<"$programmkopf" || fail "no GNU_RELRO segment"
grep -qE 'Type: +DYN' <<<"$dateikopf" || fail "not position-independent"
gesehen+=(BIND_NOW GNU_RELRO PIE)
zeile="hardening: $arch, $uebersetzer: $(printf '%s, ' "${gesehen[@]}")"
zeile=${zeile%, }
((${#fehlt[@]} == 0)) || zeile+="; without $(printf '%s; ' "${fehlt[@]}")"
ende "${zeile%; }"
