# The launcher's built-in resources: its two window layouts, the sprites they
# draw and a font cut down to the launcher's own characters, compiled into the
# executable (GameMainLib) so the message box works with no content package.
find_program(QUARVEL_RSVG rsvg-convert REQUIRED)
find_program(QUARVEL_PYFTSUBSET pyftsubset REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(_bi_src ${CMAKE_CURRENT_LIST_DIR})
set(_bi_out ${CMAKE_BINARY_DIR}/gen/launcher)
file(MAKE_DIRECTORY ${_bi_out})
set(_bi_font_source /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
set(_bi_pairs Launcher/UILoadTip=${_bi_src}/UILoadTip.json Launcher/UILoadUpdate=${_bi_src}/UILoadUpdate.json)
set(_bi_deps ${_bi_src}/UILoadTip.json ${_bi_src}/UILoadUpdate.json ${_bi_src}/embed.py ${_bi_src}/outfile.py)

foreach(svg art/ui/Ui_Panel art/ui/Ui_Button_Normal art/ui/Ui_Slider_Bar art/ui/Ui_Slider_Fill art/planets/Planet_Gas_01)
  get_filename_component(_name ${svg} NAME)
  set(_png ${_bi_out}/${_name}.png)
  add_custom_command(OUTPUT ${_png}
    COMMAND ${QUARVEL_RSVG} -f png -o ${_png} ${PROJECT_SOURCE_DIR}/content/${svg}.svg
    DEPENDS ${PROJECT_SOURCE_DIR}/content/${svg}.svg VERBATIM)
  list(APPEND _bi_pairs Launcher/${_name}=${_png})
  list(APPEND _bi_deps ${_png})
endforeach()

# The language catalogues (English written by hand, Traditional Chinese through
# OpenCC), compiled once here: built in for the launcher and packed as content.
set(QUARVEL_I18N_OUT_DIR ${CMAKE_BINARY_DIR}/gen/i18n)
set(QUARVEL_I18N_OUT_DIR ${QUARVEL_I18N_OUT_DIR} PARENT_SCOPE)
# Built from the content folder alone (the code's texts are in content/i18n/code.pot).
file(GLOB _i18n_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/i18n/* ${PROJECT_SOURCE_DIR}/content/tables/*.json
  ${PROJECT_SOURCE_DIR}/content/ui/*.json ${PROJECT_SOURCE_DIR}/content/prefabs/*.json)
set(QUARVEL_I18N_DEPENDS ${_i18n_sources} PARENT_SCOPE)
set(_i18n_outputs ${QUARVEL_I18N_OUT_DIR}/i18n_English.json ${QUARVEL_I18N_OUT_DIR}/i18n_ChineseTraditional.json
  ${QUARVEL_I18N_OUT_DIR}/i18n_ChineseSimplified.json)
add_custom_command(
  OUTPUT ${_i18n_outputs}
  COMMAND $<TARGET_FILE:quarvel-i18n> build --content ${PROJECT_SOURCE_DIR}/content --out ${QUARVEL_I18N_OUT_DIR}
  DEPENDS quarvel-i18n ${_i18n_sources}
  COMMENT "Compiling the language catalogues"
  VERBATIM)
add_custom_target(quarvel_i18n ALL DEPENDS ${_i18n_outputs})
list(APPEND _bi_pairs Launcher/i18n_English=${QUARVEL_I18N_OUT_DIR}/i18n_English.json
                      Launcher/i18n_ChineseTraditional=${QUARVEL_I18N_OUT_DIR}/i18n_ChineseTraditional.json
                      Launcher/i18n_ChineseSimplified=${QUARVEL_I18N_OUT_DIR}/i18n_ChineseSimplified.json)
list(APPEND _bi_deps ${_i18n_outputs})

# Every character of the launcher's code and layouts, so any of its texts draws;
# the same texts through OpenCC and the hand overrides, for Traditional Chinese.
file(GLOB _bi_text_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/GameMain/launcher/*.h ${PROJECT_SOURCE_DIR}/GameMain/launcher/*.cpp
  ${PROJECT_SOURCE_DIR}/GameMain/procedure/*.cpp ${_bi_src}/*.json)
add_custom_command(OUTPUT ${_bi_out}/glyphs.txt
  COMMAND ${Python3_EXECUTABLE} ${_bi_src}/glyphs.py --opencc ${_bi_out}/glyphs.txt ${_bi_text_sources}
          ${PROJECT_SOURCE_DIR}/content/i18n/zh_TW.override.po ${PROJECT_SOURCE_DIR}/content/i18n/zh_CN.override.po
  DEPENDS ${_bi_src}/glyphs.py ${_bi_src}/outfile.py ${_bi_text_sources} ${PROJECT_SOURCE_DIR}/content/i18n/zh_TW.override.po
          ${PROJECT_SOURCE_DIR}/content/i18n/zh_CN.override.po VERBATIM)
add_custom_command(OUTPUT ${_bi_out}/font.ttf
  COMMAND ${QUARVEL_PYFTSUBSET} ${_bi_font_source} --font-number=1 --text-file=${_bi_out}/glyphs.txt
          --output-file=${_bi_out}/font.ttf --layout-features=* --no-hinting --desubroutinize
  DEPENDS ${_bi_out}/glyphs.txt VERBATIM)
list(APPEND _bi_pairs Launcher/font=${_bi_out}/font.ttf)
list(APPEND _bi_deps ${_bi_out}/font.ttf)

add_custom_command(OUTPUT ${_bi_out}/BuiltinResources.cpp
  COMMAND ${Python3_EXECUTABLE} ${_bi_src}/embed.py ${_bi_out}/BuiltinResources.cpp ${_bi_pairs}
  DEPENDS ${_bi_deps} VERBATIM)
set(QUARVEL_BUILTIN_RESOURCES_CPP ${_bi_out}/BuiltinResources.cpp)
