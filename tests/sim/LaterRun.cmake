# A seed played as the second run of a process must give the line it gives played
# alone (timeline included), so any line a multi-run sim prints can be replayed with
# its seed. Arguments: SIM, LEVEL, SEED (> 0), SECONDS, CONTENT.
math(EXPR before "${SEED} - 1")
set(common --level ${LEVEL} --max-seconds ${SECONDS} --json --timeline 1 --content ${CONTENT})
execute_process(COMMAND ${SIM} ${common} --runs 2 --seed ${before}
  OUTPUT_VARIABLE later ERROR_VARIABLE err1 RESULT_VARIABLE rc1)
execute_process(COMMAND ${SIM} ${common} --runs 1 --seed ${SEED}
  OUTPUT_VARIABLE alone ERROR_VARIABLE err2 RESULT_VARIABLE rc2)
if(NOT rc1 EQUAL 0 OR NOT rc2 EQUAL 0)
  message(FATAL_ERROR "level ${LEVEL}: a sim failed (${rc1}, ${rc2}):\n${err1}\n${err2}")
endif()
string(REGEX MATCH "{\"seed\":${SEED},[^\n]*" laterLine "${later}")
string(REGEX MATCH "{\"seed\":${SEED},[^\n]*" aloneLine "${alone}")
if(laterLine STREQUAL "" OR NOT laterLine MATCHES "\"result\":\"(won|lost|timeout)\"")
  message(FATAL_ERROR "level ${LEVEL}: no result for seed ${SEED} in:\n${later}")
endif()
if(NOT laterLine STREQUAL aloneLine)
  message(FATAL_ERROR "level ${LEVEL}, seed ${SEED}: the second run of a process differs from the seed "
                      "played alone\n--- second run\n${laterLine}\n--- alone\n${aloneLine}")
endif()
message(STATUS "${laterLine}")
