# quarvel_tables: compiles content/tables/*.json with quarvel-tablegen into
# ${CMAKE_BINARY_DIR}/gen/tables/<asset name>.bytes. Any content problem (named by
# file, row and field) fails the build and leaves the previous outputs untouched.
# For the package step:
#   QUARVEL_TABLES_OUT_DIR   the folder with the .bytes files
#   QUARVEL_TABLE_OUTPUTS    the .bytes files this build produces
#   QUARVEL_TABLES_STAMP     a file touched after every successful run
if(TARGET quarvel_tables)
  return()
endif()

set(QUARVEL_TABLES_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/tables)
set(QUARVEL_TABLES_OUT_DIR ${CMAKE_BINARY_DIR}/gen/tables)
set(QUARVEL_TABLES_STAMP ${QUARVEL_TABLES_OUT_DIR}/.stamp)
file(GLOB QUARVEL_TABLE_SOURCES CONFIGURE_DEPENDS ${QUARVEL_TABLES_SOURCE_DIR}/*.json)

# The item table may be absent; every other table must have its source.
set(QUARVEL_TABLE_OUTPUTS)
foreach(asset common_tblevel common_tbmap common_tbplanet common_tbrace common_tbbeing common_tbship
              common_tbskilltree common_tbskin common_tbhandbook const_tbglobalconst item_tbitem)
  if(EXISTS ${QUARVEL_TABLES_SOURCE_DIR}/${asset}.json OR NOT asset STREQUAL "item_tbitem")
    list(APPEND QUARVEL_TABLE_OUTPUTS ${QUARVEL_TABLES_OUT_DIR}/${asset}.bytes)
  endif()
endforeach()

add_custom_command(
  OUTPUT ${QUARVEL_TABLES_STAMP}
  BYPRODUCTS ${QUARVEL_TABLE_OUTPUTS}
  COMMAND $<TARGET_FILE:quarvel-tablegen> --source ${QUARVEL_TABLES_SOURCE_DIR} --out ${QUARVEL_TABLES_OUT_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${QUARVEL_TABLES_STAMP}
  DEPENDS quarvel-tablegen ${QUARVEL_TABLE_SOURCES}
  COMMENT "Compiling config tables"
  VERBATIM)
add_custom_target(quarvel_tables ALL DEPENDS ${QUARVEL_TABLES_STAMP})
