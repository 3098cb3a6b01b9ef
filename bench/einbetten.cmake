# Runs PROGRAMM with the limit 100000 on standard input and writes what it
# writes to a pipe (execute_process reads it through one) as a C array
# `bytes` into OUT. No shell, so the build's path may hold any character.
file(WRITE "${OUT}.eingabe" "100000\n")
execute_process(
  COMMAND "${PROGRAMM}"
  INPUT_FILE "${OUT}.eingabe"
  OUTPUT_VARIABLE ausgabe
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAMM} at 100000 ended with ${status}")
endif()
file(WRITE "${OUT}.bin" "${ausgabe}")
file(READ "${OUT}.bin" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," hex "${hex}")
file(WRITE "${OUT}" "static const unsigned char bytes[] = {${hex}};\n")
