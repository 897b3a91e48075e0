# The content package: ${CMAKE_BINARY_DIR}/package, built by quarvel-packer from
# the sources here (ui, prefabs, scenes, anim, audio, art) plus the binary tables
# tablegen writes into ${CMAKE_BINARY_DIR}/gen/tables and the sounds
# quarvel-soundgen synthesises into ${CMAKE_BINARY_DIR}/gen/audio. Part of `all`;
# re-runs when a source, a table source, a sound recipe, the packer or a
# generator step changes.
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/tables.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/tables.cmake)
endif()

set(QUARVEL_PACKAGE_DIR ${CMAKE_BINARY_DIR}/package)
set(_src ${CMAKE_CURRENT_LIST_DIR})
file(GLOB_RECURSE _package_sources CONFIGURE_DEPENDS
  ${_src}/ui/* ${_src}/prefabs/* ${_src}/scenes/* ${_src}/anim/* ${_src}/audio/* ${_src}/art/*)

# The packer would compile the tables and synthesise the sounds itself (what it does
# for a publisher, with the same code and the same result); the build keeps them as
# steps of their own so an edit to a layout does not re-render every sound.
set(_packer_args --out ${QUARVEL_PACKAGE_DIR} --version ${PROJECT_VERSION} --source ${_src} --no-tables --no-sounds --no-i18n)
set(_packer_deps quarvel-packer ${_package_sources})
if(TARGET quarvel_tables)
  # Tables are read by the launcher's preload, so they carry the PRELOAD tag.
  file(GLOB _table_sources CONFIGURE_DEPENDS ${_src}/tables/*.json)
  list(APPEND _packer_args --preload ${CMAKE_BINARY_DIR}/gen/tables)
  list(APPEND _packer_deps quarvel_tables ${_table_sources})
  if(DEFINED QUARVEL_TABLE_OUTPUTS)
    list(APPEND _packer_deps ${QUARVEL_TABLE_OUTPUTS})
  endif()
endif()

if(TARGET quarvel-soundgen)
  # Music and sounds from the recipes in audio/*.json; a broken recipe fails the
  # build and leaves the previous sounds untouched.
  set(QUARVEL_SOUNDS_OUT_DIR ${CMAKE_BINARY_DIR}/gen/audio)
  set(_sounds_stamp ${QUARVEL_SOUNDS_OUT_DIR}/.stamp)
  file(GLOB _sound_recipes CONFIGURE_DEPENDS ${_src}/audio/*.json)
  add_custom_command(
    OUTPUT ${_sounds_stamp}
    COMMAND $<TARGET_FILE:quarvel-soundgen> --quiet --source ${_src}/audio --out ${QUARVEL_SOUNDS_OUT_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${_sounds_stamp}
    DEPENDS quarvel-soundgen ${_sound_recipes}
    COMMENT "Synthesising music and sounds"
    VERBATIM)
  add_custom_target(quarvel_sounds ALL DEPENDS ${_sounds_stamp})
  list(APPEND _packer_args --extra ${QUARVEL_SOUNDS_OUT_DIR})
  list(APPEND _packer_deps quarvel_sounds ${_sounds_stamp})
endif()

if(TARGET quarvel_i18n)
  # The language catalogues, compiled with the launcher's built-in resources
  # (GameMain/launcher/builtin/builtin.cmake).
  list(APPEND _packer_args --extra ${QUARVEL_I18N_OUT_DIR})
  list(APPEND _packer_deps quarvel_i18n ${QUARVEL_I18N_DEPENDS})
endif()

add_custom_command(
  OUTPUT ${QUARVEL_PACKAGE_DIR}/manifest.json
  COMMAND $<TARGET_FILE:quarvel-packer> ${_packer_args}
  DEPENDS ${_packer_deps}
  COMMENT "Packing content into ${QUARVEL_PACKAGE_DIR}"
  VERBATIM)
add_custom_target(quarvel_package ALL DEPENDS ${QUARVEL_PACKAGE_DIR}/manifest.json)
