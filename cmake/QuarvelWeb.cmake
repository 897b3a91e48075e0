# The browser build (Debian's emscripten). The libraries come from the prefix that
# scripts/web-deps builds from Debian's source packages; they are found by ordinary
# find_package and exposed under the names the desktop build uses, so the layers'
# link lines stay the same. Tools, content, tests and benchmarks are host-only.
set(QUARVEL_WEB_PREFIX "" CACHE PATH "Prefix holding the libraries built for the browser")
if(NOT QUARVEL_WEB_PREFIX)
  message(FATAL_ERROR "QUARVEL_WEB_PREFIX is not set (scripts/web sets it)")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${QUARVEL_WEB_PREFIX})
list(APPEND CMAKE_PREFIX_PATH ${QUARVEL_WEB_PREFIX})
list(APPEND CMAKE_MODULE_PATH ${QUARVEL_WEB_PREFIX}/cmake-shims)
# Host tools the build runs (the launcher's built-in texts): taken from a host build.
set(QUARVEL_HOST_BUILD "" CACHE PATH "Host build tree holding the tools the browser build runs")
if(QUARVEL_HOST_BUILD)
  add_executable(quarvel-i18n IMPORTED)
  set_target_properties(quarvel-i18n PROPERTIES IMPORTED_LOCATION ${QUARVEL_HOST_BUILD}/tools/i18n/quarvel-i18n)
endif()
option(QUARVEL_WEB_DEBUG "Runtime assertions and function names in the browser build" OFF)
set(QUARVEL_TESTS OFF CACHE BOOL "" FORCE)
set(QUARVEL_BENCH OFF CACHE BOOL "" FORCE)

set(SDL2_DIR ${QUARVEL_WEB_PREFIX}/lib/cmake/SDL2 CACHE PATH "" FORCE)
find_package(SDL2 CONFIG REQUIRED NO_DEFAULT_PATH PATHS ${QUARVEL_WEB_PREFIX}/lib/cmake/SDL2)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(box2d CONFIG REQUIRED)
find_package(nlohmann_json CONFIG REQUIRED)
find_package(fmt CONFIG REQUIRED)
find_package(spdlog CONFIG REQUIRED)

add_library(quarvel_web_sdl INTERFACE)
target_link_libraries(quarvel_web_sdl INTERFACE SDL2_image::SDL2_image-static SDL2_ttf::SDL2_ttf-static
  SDL2_mixer::SDL2_mixer-static SDL2::SDL2-static)
add_library(PkgConfig::SDL2 ALIAS quarvel_web_sdl)
# SDL's own headers are included as <SDL.h>, as pkg-config gives them on the desktop.
target_include_directories(quarvel_web_sdl INTERFACE ${QUARVEL_WEB_PREFIX}/include/SDL2)
# No threads, no libcurl, no OpenSSL in the browser: the web platform files stand in.
foreach(t Threads::Threads CURL::libcurl OpenSSL::Crypto)
  if(NOT TARGET ${t})
    add_library(${t} INTERFACE IMPORTED)
  endif()
endforeach()

# libc++ 13 has only <experimental/coroutine>; this folder supplies <coroutine>.
include_directories(SYSTEM ${PROJECT_SOURCE_DIR}/Framework/web/compat)
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Link options of the page's program (GameMain's executable); CHECKED adds the heap
# checks and assertions of the browser tests' build.
function(quarvel_web_executable target)
  cmake_parse_arguments(arg "CHECKED" "" "" ${ARGN})
  set(dir ${PROJECT_SOURCE_DIR})
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  # Only the automation script's call chain is made resumable (it waits for animation
  # frames while it steps the game); everything else runs as plain code.
  set(only "main" "Framework::ScriptRunner::*" "Engine::Application::WaitForNextFrame*")
  # That chain is noexcept (ScriptRunner.h): calls that may throw go through the
  # exception trampolines in JS, which a suspended program cannot pass.
  list(JOIN only "\",\"" only_joined)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/web-asyncify.json "[\"${only_joined}\"]")
  # The page's query entry (Framework/web/PageQueries.cpp) is named, so the linker keeps it;
  # the page passes it strings through malloc (ccall cannot be used, see web/shell.js).
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/web-exports.json "[\"_main\",\"_quarvel_query\",\"_quarvel_page_hidden\",\"_quarvel_page_back\",\"_malloc\",\"_free\"]")
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/web-library-funcs.json "[\"$autoResumeAudioContext\",\"$dynCall\"]")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFETCH=1 -lidbfs.js -sFORCE_FILESYSTEM=1
    -sMIN_WEBGL_VERSION=1 -sEXIT_RUNTIME=1
    -sASYNCIFY=1 "-sASYNCIFY_ONLY=@${CMAKE_CURRENT_BINARY_DIR}/web-asyncify.json"
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_BINARY_DIR}/web-library-funcs.json"
    "-sEXPORTED_FUNCTIONS=@${CMAKE_CURRENT_BINARY_DIR}/web-exports.json"
    "-sEXPORTED_RUNTIME_METHODS=[\"FS\",\"addRunDependency\",\"removeRunDependency\",\"lengthBytesUTF8\",\"stringToUTF8\",\"UTF8ToString\"]"
    "SHELL:--pre-js ${dir}/Framework/web/storage.js"
    "SHELL:--pre-js ${dir}/Engine/web/audio_unlock.js"
    "SHELL:--js-library ${dir}/Engine/web/frame_wait.js"
    "-sASYNCIFY_IMPORTS=[\"quarvel_next_animation_frame\"]")
  if(arg_CHECKED)
    # SAFE_HEAP=2: null and out-of-heap accesses abort with the address (unaligned
    # ones are legal in wasm); ASSERTIONS: the runtime checks its own calls and names
    # an abort's cause; the stack is checked for overflow at every call's return.
    target_link_options(${target} PRIVATE -sSAFE_HEAP=2 -sASSERTIONS=1 -sSTACK_OVERFLOW_CHECK=2 --profiling-funcs)
  endif()
  if(QUARVEL_WEB_DEBUG)
    target_link_options(${target} PRIVATE -sASSERTIONS=2 --profiling-funcs)
  endif()
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    ${dir}/Framework/web/storage.js ${dir}/Engine/web/audio_unlock.js ${dir}/Engine/web/frame_wait.js)
endfunction()
