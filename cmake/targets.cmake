# A target that exists only to compile heavy headers once for all that reuse them.
function(plinkora_precompiled name)
  set(source ${PROJECT_BINARY_DIR}/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "")
  add_library(${name} OBJECT ${source})
  target_link_libraries(${name} PRIVATE fmt::fmt nlohmann_json::nlohmann_json)
  target_precompile_headers(${name} PRIVATE
    <algorithm> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <mutex> <optional> <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <nlohmann/json.hpp> ${ARGN})
endfunction()

plinkora_precompiled(plinkora_headers)

# The sources of a target are all that lie under its folder, so a new file needs no edit here.
function(plinkora_sources out folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# plinkora_library(NAME FOLDER [LINKS targets...] [EXCLUDE regex]): every source but a main.cpp.
function(plinkora_library name folder)
  cmake_parse_arguments(ARG "" "EXCLUDE" "LINKS" ${ARGN})
  plinkora_sources(sources ${folder})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
  endif()
  add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/plinkora_headers.cpp)
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  target_precompile_headers(${name} REUSE_FROM plinkora_headers)
endfunction()
