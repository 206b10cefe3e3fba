# The build's data copy, run twice over a scratch run directory as two
# builds would: what the program wrote there between them (a user file,
# a place list, a project) stays as it was, while read-only data that
# differs from the shipped file is refreshed.
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}/source" "${SCRATCH}/run")
set(source "${SCRATCH}/source")
set(run "${SCRATCH}/run")
# A small data directory: shipped user files and read-only data.
file(WRITE "${source}/userkvl1.txt" "shipped user file\n")
file(WRITE "${source}/place.txt" "shipped places\n")
file(WRITE "${source}/kvl001.CFG" "shipped project\n")
file(WRITE "${source}/devu.dat" "fonts v1")
file(MAKE_DIRECTORY "${source}/skins")
file(WRITE "${source}/skins/night.skt" "skin v1")

macro(copy_data)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${source} -DDEST=${run} "-DKEEP=${KEEP}"
                  -P ${COPY_SCRIPT} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "the data copy failed")
  endif()
endmacro()
macro(expect file text)
  file(READ "${run}/${file}" got)
  if(NOT got STREQUAL "${text}")
    message(FATAL_ERROR "${file}: \"${got}\", expected \"${text}\"")
  endif()
endmacro()

copy_data()
expect(userkvl1.txt "shipped user file\n")
expect(skins/night.skt "skin v1")

# The program saves, the user edits; the shipped data changes too.
file(WRITE "${run}/userkvl1.txt" "saved by the user\n")
file(WRITE "${run}/place.txt" "edited places\n")
file(WRITE "${run}/kvl001.CFG" "saved project\n")
file(WRITE "${run}/notes.txt" "notes\n")
file(WRITE "${run}/kvlmpc.bin" "imported elements")
file(WRITE "${source}/kvlmpc.bin" "another store")
file(WRITE "${source}/devu.dat" "fonts v2")
file(WRITE "${source}/skins/night.skt" "skin v2")
copy_data()
expect(userkvl1.txt "saved by the user\n")
expect(place.txt "edited places\n")
expect(kvl001.CFG "saved project\n")
expect(notes.txt "notes\n")
expect(kvlmpc.bin "imported elements")
expect(devu.dat "fonts v2")
expect(skins/night.skt "skin v2")

# A user file removed from the run directory comes back from data/.
file(REMOVE "${run}/place.txt")
copy_data()
expect(place.txt "shipped places\n")

# The real data directory copies whole into an empty run directory.
file(REMOVE_RECURSE "${run}")
set(source "${COPY_SOURCE}")
copy_data()
file(GLOB_RECURSE shipped RELATIVE "${COPY_SOURCE}" "${COPY_SOURCE}/*")
foreach(file ${shipped})
  if(NOT EXISTS "${run}/${file}")
    message(FATAL_ERROR "${file} was not copied")
  endif()
endforeach()
file(REMOVE_RECURSE "${SCRATCH}")
