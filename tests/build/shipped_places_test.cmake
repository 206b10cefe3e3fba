# The shipped place.txt and kvl001.CFG are what make_places writes today
# from the shipped database: run it over a scratch directory holding
# kvldat.bin alone and compare byte for byte.  A change to the tool, to
# the program's writers or to the database that the files do not follow
# fails here: rebuild them with `build/tools/make_places data` (make data).
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
file(COPY "${DATA}/kvldat.bin" DESTINATION "${SCRATCH}")
execute_process(COMMAND "${MAKE_PLACES}" "${SCRATCH}" RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "make_places failed: ${failed}")
endif()
foreach(name place.txt kvl001.CFG)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${SCRATCH}/${name}" "${DATA}/${name}"
                  RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "data/${name} is not what make_places writes: rebuild it with "
                        "build/tools/make_places data")
  endif()
endforeach()
