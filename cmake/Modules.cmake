# Precompiled headers: the standard and third-party headers most units parse (nlohmann/json,
# glm, fmt; gtest and gmock for the test binaries). GCC only uses a PCH built with the same flags
# and definitions, so each kind is built once, by a small object library with the flags of its
# users, and the modules (or the test binaries) reuse it. Our own headers stay out of it: a
# change to one of them rebuilds only the units that include it, and -DZEN_PCH=OFF still builds
# (which keeps every unit's includes honest).
option(ZEN_PCH "Use precompiled headers for the heavy standard and third-party headers" ON)
set(ZEN_PCH_HEADERS <algorithm> <cmath> <functional> <map> <memory> <string> <string_view>
  <unordered_map> <utility> <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <fmt/core.h>
  <nlohmann/json.hpp>)
set(ZEN_PCH_TEST_HEADERS ${ZEN_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)

# zen_pch_holder(<name> <headers-var> <libs...>): the object library that builds one PCH.
function(zen_pch_holder name headers)
  set(src "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
  file(WRITE "${src}" "// builds the precompiled header that other targets reuse\n")
  add_library(${name} OBJECT "${src}")
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${ARGN})
  zen_warnings(${name})
  target_precompile_headers(${name} PRIVATE ${${headers}})
endfunction()

# zen_use_pch(<target> <holder>): <target> reuses the holder's PCH (when ZEN_PCH is on).
function(zen_use_pch target holder)
  if(ZEN_PCH)
    if(NOT TARGET ${holder})
      if(holder STREQUAL "zen_pch_tests")
        zen_pch_holder(zen_pch_tests ZEN_PCH_TEST_HEADERS nlohmann_json::nlohmann_json spdlog::spdlog
          fmt::fmt glm::glm GTest::gtest GTest::gmock)
        target_compile_definitions(zen_pch_tests PRIVATE ZEN_CONTENT_DIR="${ZEN_CONTENT_DIR}"
          ZEN_BINARY_DIR="${CMAKE_BINARY_DIR}" ZEN_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
      else()
        zen_pch_holder(zen_pch_modules ZEN_PCH_HEADERS nlohmann_json::nlohmann_json spdlog::spdlog
          fmt::fmt glm::glm)
      endif()
    endif()
    target_precompile_headers(${target} REUSE_FROM ${holder})
  endif()
endfunction()

# zen_module(<target> DIR <dir> [DEPS <targets...>])
# One static library per source folder; every .cpp below <dir> is part of it.
function(zen_module target)
  cmake_parse_arguments(M "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${M_DIR}/*.cpp")
  if(NOT srcs)
    # A folder that is still being filled: an empty library keeps the build going.
    set(empty "${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp")
    file(WRITE "${empty}" "// no sources yet\n")
    set(srcs "${empty}")
  endif()
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${target} PUBLIC ${M_DEPS})
  zen_warnings(${target})
  zen_use_pch(${target} zen_pch_modules)
endfunction()

function(zen_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(ZEN_WERROR)
    # GCC 12 reports false positives from inlined standard-library code at -O2/-O3 under these
    # (GCC bug 105329 and relatives); they stay warnings instead of breaking the build.
    target_compile_options(${target} PRIVATE -Werror -Wno-error=restrict -Wno-error=array-bounds
      -Wno-error=stringop-overflow -Wno-error=dangling-pointer -Wno-error=maybe-uninitialized)
  endif()
  # In the optimised Release build (-O3) those classes fire only inside inlined libstdc++ code
  # (std::string operator+, std::set and std::map nodes): every report there was a false positive,
  # so they are off for that configuration; dev and asan keep them, where they are still useful.
  target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-Wno-restrict -Wno-array-bounds
    -Wno-stringop-overflow -Wno-stringop-overread -Wno-dangling-pointer -Wno-maybe-uninitialized>)
endfunction()

# Links modules whole, so that component types registering themselves from
# static initialisers are never dropped by the linker.
function(zen_link_whole target)
  target_link_libraries(${target} PRIVATE ${ARGN})
  foreach(lib ${ARGN})
    # SHELL: keeps CMake from de-duplicating the repeated --whole-archive flags.
    target_link_options(${target} PRIVATE "SHELL:-Wl,--whole-archive $<TARGET_FILE:${lib}> -Wl,--no-whole-archive")
  endforeach()
endfunction()

# zen_test(<name> SOURCES <files...> DEPS <targets...>)
function(zen_test name)
  cmake_parse_arguments(T "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  zen_warnings(${name})
  zen_link_whole(${name} ${T_DEPS})
  # The shared main (tests/support/TestMain.cpp) fails the tests of a suite whose SetUpTestSuite
  # failed; gtest alone reports them as skipped, which ctest shows as a pass.
  if(NOT TARGET zen_test_main)
    add_library(zen_test_main OBJECT "${CMAKE_SOURCE_DIR}/tests/support/TestMain.cpp")
    target_link_libraries(zen_test_main PRIVATE GTest::gtest)
    zen_warnings(zen_test_main)
  endif()
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock zen_test_main)
  # ZEN_SOURCE_DIR instead of __FILE__: ccache with base_dir makes __FILE__ relative to the build dir.
  target_compile_definitions(${name} PRIVATE ZEN_CONTENT_DIR="${ZEN_CONTENT_DIR}"
    ZEN_BINARY_DIR="${CMAKE_BINARY_DIR}" ZEN_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  zen_use_pch(${name} zen_pch_tests)
  # Each test carries its binary's name as a label, so a run can pick binaries (ctest -L).
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "ZEN_CONTENT_DIR=${ZEN_CONTENT_DIR}" LABELS ${name})
endfunction()
