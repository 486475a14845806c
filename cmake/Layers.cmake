# The headers that nearly every file needs are compiled once.
set(FC_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <span> <string> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(fc_precompile name)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE fmt::fmt)
    target_precompile_headers(${name} PRIVATE ${FC_COMMON_HEADERS} ${ARGN})
endfunction()
fc_precompile(fc_common_headers)

# One library for src/<name>. Its include root holds a link to that folder alone, so an include that
# points down the list of layers does not compile.
function(fc_layer name)
    cmake_parse_arguments(ARG "" "" "USES;PUBLIC;PRIVATE" ${ARGN})
    set(folder ${CMAKE_SOURCE_DIR}/src/${name})
    set(root ${CMAKE_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/src/app/programs/")
    list(TRANSFORM ARG_USES PREPEND fc_)
    add_library(fc_${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
    target_include_directories(fc_${name} PUBLIC ${root})
    target_link_libraries(fc_${name} PUBLIC ${ARG_USES} ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(fc_${name} REUSE_FROM fc_common_headers)
endfunction()

# A program in bin/, from the files that match a pattern.
function(fc_program name pattern)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${pattern})
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE fc_app)
    target_precompile_headers(${name} REUSE_FROM fc_common_headers)
    add_dependencies(${name} generated_assets)
    fc_sanitizer_defaults(${name})
endfunction()
