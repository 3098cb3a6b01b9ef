# Run by cpack after it has made the zip: cpack packs the staging tree in
# the order the file system lists it, and writes the entries' DOS times in
# local time and their owner's uid and gid, so two builds of one commit
# could differ in all three. The zip is made again from the same tree (its
# modes set by modi.cmake), its files in sorted order, their times
# SOURCE_DATE_EPOCH's (see cpack.cmake) in UTC, their uid and gid 0.
file(GLOB_RECURSE dateien RELATIVE "${CPACK_TEMPORARY_DIRECTORY}" "${CPACK_TEMPORARY_DIRECTORY}/*")
list(SORT dateien)
set(ENV{TZ} UTC)

# The number of LAENGE bytes, least significant first, at byte STELLE of
# the hex string HEX (as file(READ HEX) gives it), in VAR.
function(zahl hex stelle laenge var)
  set(ziffern "")
  foreach(i RANGE 1 ${laenge})
    math(EXPR s "(${stelle} + ${laenge} - ${i}) * 2")
    string(SUBSTRING "${hex}" ${s} 2 byte)
    string(APPEND ziffern "${byte}")
  endforeach()
  math(EXPR wert "0x${ziffern}")
  set(${var} ${wert} PARENT_SCOPE)
endfunction()

# libarchive gives each entry the Unix extra field "ux" (0x7875), the
# owner's uid and gid as the staging tree has them: the builder's own (0 as
# root, 1000 or the like as a user). They become 0, as in the Debian
# package, so that the zip is the same whoever builds it. Appends to
# NULLEN the places of those numbers, each as OFFSET:LENGTH, in the extra
# fields of LAENGE bytes at byte STELLE of the file ZIP.
function(eigentuemer_felder zip stelle laenge)
  if(laenge EQUAL 0)
    return()
  endif()
  file(READ "${zip}" hex OFFSET ${stelle} LIMIT ${laenge} HEX)
  set(q 0)
  while(q LESS laenge)
    zahl("${hex}" ${q} 2 kennung)
    math(EXPR d "${q} + 2")
    zahl("${hex}" ${d} 2 groesse)
    if(kennung EQUAL 0x7875)
      math(EXPR d "${q} + 5")
      zahl("${hex}" ${d} 1 uid_laenge)
      math(EXPR d "${q} + 6 + ${uid_laenge}")
      zahl("${hex}" ${d} 1 gid_laenge)
      math(EXPR uid "${stelle} + ${q} + 6")
      math(EXPR gid "${uid} + ${uid_laenge} + 1")
      list(APPEND nullen "${uid}:${uid_laenge}" "${gid}:${gid_laenge}")
    endif()
    math(EXPR q "${q} + 4 + ${groesse}")
  endwhile()
  set(nullen "${nullen}" PARENT_SCOPE)
endfunction()

foreach(zip ${CPACK_PACKAGE_FILES})
  execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${zip}" --format=zip -- ${dateien}
                  WORKING_DIRECTORY "${CPACK_TEMPORARY_DIRECTORY}" COMMAND_ERROR_IS_FATAL ANY)

  # The end of the central directory (the zip has no comment) gives the
  # directory; each of its entries the extra field there and the place of
  # the entry's local header, which has one of its own.
  file(SIZE "${zip}" groesse)
  math(EXPR s "${groesse} - 22")
  file(READ "${zip}" ende OFFSET ${s} HEX)
  if(NOT ende MATCHES "^504b0506")
    message(FATAL_ERROR "${zip}: no end of the central directory where it should be")
  endif()
  zahl("${ende}" 10 2 anzahl)
  zahl("${ende}" 16 4 verzeichnis)
  math(EXPR s "${s} - ${verzeichnis}")
  file(READ "${zip}" eintraege OFFSET ${verzeichnis} LIMIT ${s} HEX)
  set(nullen "")
  set(p 0)
  foreach(i RANGE 1 ${anzahl})
    math(EXPR s "${p} * 2")
    string(SUBSTRING "${eintraege}" ${s} 8 kennung)
    if(NOT kennung STREQUAL "504b0102")
      message(FATAL_ERROR "${zip}: entry ${i} of the central directory not found")
    endif()
    foreach(feld name:28 extra:30 kommentar:32)
      string(REPLACE ":" ";" feld "${feld}")
      list(GET feld 1 d)
      list(GET feld 0 feld)
      math(EXPR d "${p} + ${d}")
      zahl("${eintraege}" ${d} 2 ${feld})
    endforeach()
    math(EXPR d "${p} + 42")
    zahl("${eintraege}" ${d} 4 lokal)
    math(EXPR d "${verzeichnis} + ${p} + 46 + ${name}")
    eigentuemer_felder("${zip}" ${d} ${extra})

    file(READ "${zip}" kopf OFFSET ${lokal} LIMIT 30 HEX)
    if(NOT kopf MATCHES "^504b0304")
      message(FATAL_ERROR "${zip}: no local header of entry ${i} at byte ${lokal}")
    endif()
    zahl("${kopf}" 26 2 name_lokal)
    zahl("${kopf}" 28 2 extra_lokal)
    math(EXPR d "${lokal} + 30 + ${name_lokal}")
    eigentuemer_felder("${zip}" ${d} ${extra_lokal})
    math(EXPR p "${p} + 46 + ${name} + ${extra} + ${kommentar}")
  endforeach()
  # CMake cannot write a NUL byte; dd (coreutils) writes them in place.
  foreach(n ${nullen})
    string(REPLACE ":" ";" n "${n}")
    list(GET n 0 stelle)
    list(GET n 1 laenge)
    execute_process(COMMAND dd if=/dev/zero "of=${zip}" bs=1 seek=${stelle} count=${laenge} conv=notrunc status=none
                    COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endforeach()
