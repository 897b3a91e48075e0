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
set(_bi_deps ${_bi_src}/UILoadTip.json ${_bi_src}/UILoadUpdate.json ${_bi_src}/embed.py)

foreach(svg art/ui/Ui_Panel art/ui/Ui_Button_Normal art/ui/Ui_Slider_Bar art/ui/Ui_Slider_Fill art/planets/Planet_Gas_01)
  get_filename_component(_name ${svg} NAME)
  set(_png ${_bi_out}/${_name}.png)
  add_custom_command(OUTPUT ${_png}
    COMMAND ${QUARVEL_RSVG} -f png -o ${_png} ${PROJECT_SOURCE_DIR}/content/${svg}.svg
    DEPENDS ${PROJECT_SOURCE_DIR}/content/${svg}.svg VERBATIM)
  list(APPEND _bi_pairs Launcher/${_name}=${_png})
  list(APPEND _bi_deps ${_png})
endforeach()

# Every character of the launcher's code and layouts, so any of its texts draws.
file(GLOB _bi_text_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/GameMain/launcher/*.h ${PROJECT_SOURCE_DIR}/GameMain/launcher/*.cpp
  ${PROJECT_SOURCE_DIR}/GameMain/procedure/*.cpp ${_bi_src}/*.json)
add_custom_command(OUTPUT ${_bi_out}/glyphs.txt
  COMMAND ${Python3_EXECUTABLE} ${_bi_src}/glyphs.py ${_bi_out}/glyphs.txt ${_bi_text_sources}
  DEPENDS ${_bi_src}/glyphs.py ${_bi_text_sources} VERBATIM)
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
