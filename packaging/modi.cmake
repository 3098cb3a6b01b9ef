# Run by cpack once it has installed what it packs into its staging tree:
# the modes there come from the umask of whoever built (0775 directories
# under umask 002, 0700 under 077), and the packages would carry them.
# Every directory gets 0755, the program (CPACK_SIEB_PROGRAMM_IM_PAKET,
# its path in the package) 0755 and every other file 0644, as Debian wants
# them, whatever the umask, in the .deb and the zip alike.
set(baum "${CPACK_TEMPORARY_DIRECTORY}")
file(GLOB_RECURSE eintraege LIST_DIRECTORIES true RELATIVE "${baum}" "${baum}/*")
set(ausfuehrbar "${baum}")
set(lesbar "")
foreach(eintrag ${eintraege})
  if(IS_SYMLINK "${baum}/${eintrag}")
    continue()
  elseif(IS_DIRECTORY "${baum}/${eintrag}" OR eintrag STREQUAL CPACK_SIEB_PROGRAMM_IM_PAKET)
    list(APPEND ausfuehrbar "${baum}/${eintrag}")
  else()
    list(APPEND lesbar "${baum}/${eintrag}")
  endif()
endforeach()
file(CHMOD ${ausfuehrbar} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                                      WORLD_EXECUTE)
if(lesbar)
  file(CHMOD ${lesbar} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endif()
