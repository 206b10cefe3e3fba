# Copies the shipped data files from SOURCE to DEST (cmake -P).  A file
# whose name matches one of KEEP (comma-separated globs) is one the program
# writes itself: it is copied only where DEST has none, so that what the
# user saved survives every build.  Every other file is read-only data
# and is refreshed whenever it differs.
if(NOT SOURCE OR NOT DEST)
  message(FATAL_ERROR "copy_data.cmake needs SOURCE and DEST")
endif()
string(REPLACE "," ";" keep_patterns "${KEEP}")
set(keep_regexes)
foreach(pattern ${keep_patterns})
  # A glob of * and ? only, matched against the file's name, any case
  # (names from old systems come in capitals: PLACE.DAT).
  string(REPLACE "." "\\." regex "${pattern}")
  string(REPLACE "*" ".*" regex "${regex}")
  string(REPLACE "?" "." regex "${regex}")
  string(TOLOWER "^${regex}$" regex)
  list(APPEND keep_regexes "${regex}")
endforeach()

file(GLOB_RECURSE files RELATIVE "${SOURCE}" "${SOURCE}/*")
foreach(file ${files})
  get_filename_component(name "${file}" NAME)
  string(TOLOWER "${name}" lower)
  set(keep FALSE)
  foreach(regex ${keep_regexes})
    if(lower MATCHES "${regex}")
      set(keep TRUE)
    endif()
  endforeach()
  if(keep)
    if(NOT EXISTS "${DEST}/${file}")
      get_filename_component(dir "${DEST}/${file}" DIRECTORY)
      file(MAKE_DIRECTORY "${dir}")
      file(COPY "${SOURCE}/${file}" DESTINATION "${dir}")
    endif()
  else()
    execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different
                    "${SOURCE}/${file}" "${DEST}/${file}" RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "cannot copy ${file} to ${DEST}")
    endif()
  endif()
endforeach()
