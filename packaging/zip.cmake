# Run by cpack after it has made the zip: cpack packs the staging tree in
# the order the file system lists it, and writes the entries' DOS times in
# local time, so two builds of one commit could differ in both. The zip is
# made again from the same tree (its modes set by modi.cmake), its files in
# sorted order, their times SOURCE_DATE_EPOCH's (see cpack.cmake) in UTC.
file(GLOB_RECURSE dateien RELATIVE "${CPACK_TEMPORARY_DIRECTORY}" "${CPACK_TEMPORARY_DIRECTORY}/*")
list(SORT dateien)
set(ENV{TZ} UTC)
foreach(zip ${CPACK_PACKAGE_FILES})
  execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${zip}" --format=zip -- ${dateien}
                  WORKING_DIRECTORY "${CPACK_TEMPORARY_DIRECTORY}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
