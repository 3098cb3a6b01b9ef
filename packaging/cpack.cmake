# Read by cpack: SOURCE_DATE_EPOCH, when not set, becomes the date of the
# newest entry of the changelog, so that every build of one version gives
# the same package.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  file(STRINGS "${CPACK_SIEB_CHANGELOG}" trailer REGEX "^ -- ")
  list(GET trailer 0 trailer)
  string(REGEX REPLACE "^ -- .*>  " "" datum "${trailer}")
  execute_process(COMMAND date -d "${datum}" +%s OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()
