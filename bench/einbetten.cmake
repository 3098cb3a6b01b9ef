# Writes the bytes of IN as a C array `bytes` into OUT.
file(READ "${IN}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," hex "${hex}")
file(WRITE "${OUT}" "static const unsigned char bytes[] = {${hex}};\n")
