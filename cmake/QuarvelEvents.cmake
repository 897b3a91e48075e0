# The game's event glue, generated at build time from its one list.
#   quarvel_event_interfaces(TARGET LIST)
# Runs tools/eventgen/eventgen.py on LIST (GameLogic/app/events/Events.list) into
# <build>/gen/GameLogic/app/events, compiles the generated sources into TARGET and puts
# <build>/gen on its public include path, so "GameLogic/app/events/IActorLogic.h"
# resolves there. Only a host python3 is needed, so the browser build runs it too.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(quarvel_event_interfaces target list)
  set(gen ${PROJECT_SOURCE_DIR}/tools/eventgen/eventgen.py)
  set(root ${CMAKE_BINARY_DIR}/gen/events)
  set(out ${root}/GameLogic/app/events)
  # The file names depend on the interfaces listed: a changed list configures again.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list} ${gen})
  execute_process(COMMAND ${Python3_EXECUTABLE} ${gen} ${list} --outputs
    OUTPUT_VARIABLE names ERROR_VARIABLE err RESULT_VARIABLE rc OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "Events list: ${err}")
  endif()
  string(REPLACE "\n" ";" names "${names}")
  list(TRANSFORM names PREPEND ${out}/ OUTPUT_VARIABLE files)
  # The stamp is the rule's output and the files its byproducts: an unchanged file
  # keeps its time, so editing one event rebuilds only what includes its interface.
  add_custom_command(OUTPUT ${out}/events.stamp
    COMMAND ${Python3_EXECUTABLE} ${gen} ${list} ${out}
    COMMAND ${CMAKE_COMMAND} -E touch ${out}/events.stamp
    BYPRODUCTS ${files}
    DEPENDS ${list} ${gen}
    COMMENT "Generating the event interfaces from ${list}"
    VERBATIM)
  target_sources(${target} PRIVATE ${files} ${out}/events.stamp)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
