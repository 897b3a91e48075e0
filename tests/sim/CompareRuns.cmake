# Runs the same sim twice and fails unless both print the same lines and every
# line ends in a result. Arguments: SIM (the runner), LEVEL, SEED, SECONDS, CONTENT.
foreach(i 1 2)
  execute_process(
    COMMAND ${SIM} --level ${LEVEL} --seed ${SEED} --max-seconds ${SECONDS} --runs ${RUNS} --content ${CONTENT}
    OUTPUT_VARIABLE out${i} ERROR_VARIABLE err${i} RESULT_VARIABLE rc${i})
  if(NOT rc${i} EQUAL 0)
    message(FATAL_ERROR "sim run ${i} of level ${LEVEL} failed (${rc${i}}):\n${err${i}}")
  endif()
endforeach()
if(NOT out1 STREQUAL out2)
  message(FATAL_ERROR "level ${LEVEL}, seed ${SEED}: two runs differ\n--- first\n${out1}--- second\n${out2}")
endif()
string(REGEX MATCHALL "result=(won|lost|timeout)" results "${out1}")
list(LENGTH results n)
if(NOT n EQUAL RUNS)
  message(FATAL_ERROR "level ${LEVEL}: expected ${RUNS} results, got:\n${out1}")
endif()
message(STATUS "${out1}")
