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
endfunction()

function(zen_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(ZEN_WERROR)
    # GCC 12 reports false positives from inlined standard-library code at -O2/-O3 under these
    # (GCC bug 105329 and relatives); they stay warnings instead of breaking the build.
    target_compile_options(${target} PRIVATE -Werror -Wno-error=restrict -Wno-error=array-bounds
      -Wno-error=stringop-overflow -Wno-error=dangling-pointer -Wno-error=maybe-uninitialized)
  endif()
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
  if(NOT TARGET zen_test_main)
    add_library(zen_test_main OBJECT "${CMAKE_SOURCE_DIR}/tests/support/TestMain.cpp")
    target_link_libraries(zen_test_main PRIVATE GTest::gtest)
    zen_warnings(zen_test_main)
  endif()
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock zen_test_main)
  # ZEN_SOURCE_DIR instead of __FILE__: ccache with base_dir makes __FILE__ relative to the build dir.
  target_compile_definitions(${name} PRIVATE ZEN_CONTENT_DIR="${ZEN_CONTENT_DIR}"
    ZEN_BINARY_DIR="${CMAKE_BINARY_DIR}" ZEN_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  # A test counts as skipped only when it skipped itself: tests/support/TestMain.cpp prints this
  # marker for those, not for the tests of a suite whose SetUpTestSuite failed (gtest reports
  # them as "[  SKIPPED ]", which is the pattern gtest_discover_tests would look for).
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "ZEN_CONTENT_DIR=${ZEN_CONTENT_DIR}" SKIP_REGULAR_EXPRESSION "ZEN_TEST_SKIPPED")
endfunction()
