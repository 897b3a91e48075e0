# Plays one seed of a level and fails unless its JSON line (result, launches, planets
# and a timeline every 10 game seconds) is the one recorded in golden/: the battle is
# deterministic per seed, so a change meant to be only faster must leave it as it is.
# Re-record a file only for a change that is meant to play differently.
# Arguments: SIM (the runner), LEVEL, SEED, SECONDS, CONTENT, EXPECTED (the file).
execute_process(
  COMMAND ${SIM} --level ${LEVEL} --seed ${SEED} --max-seconds ${SECONDS} --timeline 10 --json --content ${CONTENT}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "sim of level ${LEVEL} failed (${rc}):\n${err}")
endif()
string(REGEX REPLACE "\n?{\"summary\"[^\n]*\n?" "" out "${out}")
string(STRIP "${out}" out)
file(READ ${EXPECTED} expected)
string(STRIP "${expected}" expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "level ${LEVEL}, seed ${SEED} plays differently from ${EXPECTED}\n--- now\n${out}\n--- recorded\n${expected}")
endif()
message(STATUS "${out}")
