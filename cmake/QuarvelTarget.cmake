# Shared compile settings for every target of the project.
function(quarvel_settings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(QUARVEL_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

# A layer still being written may have no source yet; give it an empty one.
macro(quarvel_nonempty var name)
  if(NOT ${var})
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp "// no sources yet\n")
    set(${var} ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
  endif()
endmacro()

# A layer library: every .cpp below DIR, headers included as "Layer/sub/Name.h"
# from the project root.
function(quarvel_library name)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  quarvel_nonempty(srcs ${name})
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  quarvel_settings(${name})
endfunction()

# A unit-test executable from every .cpp in DIR, registered with CTest.
function(quarvel_unit_test name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  quarvel_settings(${name})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;QUARVEL_CONTENT=${CMAKE_BINARY_DIR}/package")
endfunction()
