# Shared compile settings for every target of the project.
function(quarvel_settings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>) # gcc 12: false alarms in inlined std::string appends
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

# Platform files: a layer's web/ folder is the browser's, and the files a layer lists
# in QUARVEL_DESKTOP_ONLY (relative to it) are the desktop's.
function(quarvel_platform_filter var)
  set(list ${${var}})
  if(EMSCRIPTEN)
    foreach(f ${QUARVEL_DESKTOP_ONLY})
      list(REMOVE_ITEM list ${CMAKE_CURRENT_SOURCE_DIR}/${f})
    endforeach()
  else()
    list(FILTER list EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/web/")
  endif()
  set(${var} ${list} PARENT_SCOPE)
endfunction()

# A layer library: every .cpp below DIR (less the other platform's files), headers
# included as "Layer/sub/Name.h" from the project root.
function(quarvel_library name)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  quarvel_platform_filter(srcs)
  quarvel_nonempty(srcs ${name})
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  quarvel_settings(${name})
endfunction()

# Unit tests: one executable per subfolder of DIR (tests/unit/Engine/scene ->
# unit_engine_scene), so a half-written test folder never breaks another's build.
function(quarvel_unit_test name dir)
  file(GLOB subdirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${dir}/*)
  foreach(sub ${subdirs})
    if(IS_DIRECTORY ${sub})
      get_filename_component(leaf ${sub} NAME)
      file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${sub}/*.cpp)
      if(srcs)
        set(exe ${name}_${leaf})
        add_executable(${exe} ${srcs} ${PROJECT_SOURCE_DIR}/tests/support/TestEnv.cpp)
        quarvel_settings(${exe})
        target_include_directories(${exe} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
        target_compile_definitions(${exe} PRIVATE
          QUARVEL_TEST_CONTENT="${CMAKE_BINARY_DIR}/package"
          QUARVEL_TEST_SOURCE="${PROJECT_SOURCE_DIR}")
        target_link_libraries(${exe} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
        # The environment comes from tests/support/TestEnv.cpp: discovered tests
        # keep only the first entry of an ENVIRONMENT list.
        gtest_discover_tests(${exe} DISCOVERY_TIMEOUT 60)
      endif()
    endif()
  endforeach()
endfunction()
