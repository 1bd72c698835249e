include(GoogleTest)

# The library headers that nearly every file needs, compiled once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/common_headers.cpp CONTENT "")
add_library(common_headers OBJECT ${PROJECT_BINARY_DIR}/common_headers.cpp)
target_link_libraries(common_headers PUBLIC fmt::fmt glm::glm)
target_precompile_headers(common_headers PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <string>
  <string_view> <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(ludomax_use_common_headers target)
  target_link_libraries(${target} PRIVATE fmt::fmt glm::glm)
  target_precompile_headers(${target} REUSE_FROM common_headers)
endfunction()

# Every .cpp file under a folder, less those that match a pattern.
function(ludomax_sources result folder exclude)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  if(exclude)
    list(FILTER sources EXCLUDE REGEX ${exclude})
  endif()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# ludomax_library(NAME FOLDER [EXCLUDE regex] [PUBLIC targets...] [PRIVATE targets...])
#
# A library of all the sources under FOLDER. Its include path holds a link to that folder and nothing else, so a file
# can include only the layers that its target links.
function(ludomax_library name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "EXCLUDE" "PUBLIC;PRIVATE")
  ludomax_sources(sources ${folder} "${arg_EXCLUDE}")
  add_library(${name} STATIC ${sources})

  set(view ${PROJECT_BINARY_DIR}/include/${name})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${view}/${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${view})

  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  ludomax_use_common_headers(${name})
endfunction()

# ludomax_tests(NAME FOLDER targets...): a test program of all the sources under FOLDER, if it holds any.
function(ludomax_tests name folder)
  ludomax_sources(sources ${folder} "")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  ludomax_use_common_headers(${name})
  gtest_discover_tests(${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 900)
endfunction()
