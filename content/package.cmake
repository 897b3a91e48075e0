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

if(TARGET quarvel-i18n)
  # Language catalogues: English from i18n/en.po, Traditional Chinese generated
  # from the source texts by OpenCC with i18n/zh_TW.override.po on top.
  set(QUARVEL_I18N_OUT_DIR ${CMAKE_BINARY_DIR}/gen/i18n)
  file(GLOB_RECURSE _i18n_code CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/GameLogic/*.cpp ${PROJECT_SOURCE_DIR}/GameLogic/*.h
    ${PROJECT_SOURCE_DIR}/GameMain/*.cpp ${PROJECT_SOURCE_DIR}/GameMain/*.h
    ${PROJECT_SOURCE_DIR}/Framework/*.cpp ${PROJECT_SOURCE_DIR}/Framework/*.h)
  file(GLOB _i18n_sources CONFIGURE_DEPENDS ${_src}/i18n/* ${_src}/tables/*.json ${_src}/ui/*.json ${_src}/prefabs/*.json
    ${PROJECT_SOURCE_DIR}/tests/integration/fixture/*.json)
  set(_i18n_outputs ${QUARVEL_I18N_OUT_DIR}/i18n_English.json ${QUARVEL_I18N_OUT_DIR}/i18n_ChineseTraditional.json)
  add_custom_command(
    OUTPUT ${_i18n_outputs}
    COMMAND $<TARGET_FILE:quarvel-i18n> build --content ${_src} --root ${PROJECT_SOURCE_DIR} --out ${QUARVEL_I18N_OUT_DIR}
    DEPENDS quarvel-i18n ${_i18n_sources} ${_i18n_code}
    COMMENT "Compiling the language catalogues"
    VERBATIM)
  add_custom_target(quarvel_i18n ALL DEPENDS ${_i18n_outputs})
  list(APPEND _packer_args --extra ${QUARVEL_I18N_OUT_DIR})
  list(APPEND _packer_deps quarvel_i18n ${_i18n_outputs})
endif()

add_custom_command(
  OUTPUT ${QUARVEL_PACKAGE_DIR}/manifest.json
  COMMAND $<TARGET_FILE:quarvel-packer> ${_packer_args}
  DEPENDS ${_packer_deps}
  COMMENT "Packing content into ${QUARVEL_PACKAGE_DIR}"
  VERBATIM)
add_custom_target(quarvel_package ALL DEPENDS ${QUARVEL_PACKAGE_DIR}/manifest.json)
