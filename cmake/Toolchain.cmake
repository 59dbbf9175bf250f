# Compiler settings, and the two functions that every target is made with.

if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()
if(VELLUMARK_STRESS)
  set(CMAKE_BUILD_TYPE Debug)
  set(CMAKE_CXX_FLAGS_DEBUG "-g1 -D_GLIBCXX_ASSERTIONS -fsanitize=address,undefined -fno-sanitize-recover=undefined")
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# A warning that only a newer compiler knows must not keep anyone from playing.
set(STRICT $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Werror>)
# Tables leave out the columns a row doesn't use. GCC 12 sees overlaps in plain string joins (bug 105651).
add_compile_options(-Wall -Wextra ${STRICT} -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
include_directories(src)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
# A program loads at its start only the libraries whose code it uses: the server's HTTP library, for one, stays
# out of the game.
add_link_options(-Wl,--as-needed)
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# The programs find everything they read in assets/, beside bin/.
set(ASSETS ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ASSETS})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content ${ASSETS}/content SYMBOLIC)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
set(STANDARD_HEADERS <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
    <optional> <ranges> <set> <span> <string> <unordered_map> <unordered_set> <variant> <vector>)
add_library(standard_headers OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_precompile_headers(standard_headers PRIVATE ${STANDARD_HEADERS})

# One library from the sources under src/FOLDER, standing on the floor added before it.
function(add_floor folder)
  get_filename_component(name ${folder} NAME)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$|/modules/")
  add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
  target_link_libraries(${name} PUBLIC ${TOP_FLOOR} PRIVATE ${ARGN})
  if(ARGN)
    target_precompile_headers(${name} PRIVATE ${STANDARD_HEADERS})
  else()
    target_precompile_headers(${name} REUSE_FROM standard_headers)
  endif()
  set(TOP_FLOOR ${name} PARENT_SCOPE)
endfunction()

# A library of its own, from the sources under src/FOLDER/modules, that the floor loads when it first needs it
# (platform/Module.h). It sees the floors' headers but links none of their code.
function(add_module name folder)
  file(GLOB sources CONFIGURE_DEPENDS src/${folder}/modules/*.cpp)
  add_library(${name} MODULE ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN})
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
endfunction()

function(add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" LINK)
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${arg_LINK})
  target_compile_definitions(${name} PRIVATE VELLUMARK_VERSION="${PROJECT_VERSION}")
endfunction()
