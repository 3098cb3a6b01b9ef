# cmake -DGZIP=... -DIN=... -DOUT=... -P gzip.cmake: compresses IN into OUT
# with no name and no time in the header, so the bytes follow from the text.
execute_process(COMMAND "${GZIP}" -9nc "${IN}" OUTPUT_FILE "${OUT}" COMMAND_ERROR_IS_FATAL ANY)
