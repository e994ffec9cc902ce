# Sources are found by globbing so that adding a file never needs a CMake edit;
# CONFIGURE_DEPENDS makes the build notice new files.

set(GAME_WARNINGS -Wall -Wextra -Wshadow -Wno-unused-parameter)
# Float rules must stay IEEE single precision: no fused multiply-add contraction.
set(GAME_FLOAT_FLAGS -ffp-contract=off -fno-fast-math)

add_library(game_options INTERFACE)
target_compile_options(game_options INTERFACE ${GAME_WARNINGS} ${GAME_FLOAT_FLAGS})
target_include_directories(game_options INTERFACE ${CMAKE_SOURCE_DIR})
# Tests and benchmarks read fixtures from the two trees; the game itself looks there only in a
# development build (see engine/platform/Paths).
target_compile_definitions(game_options INTERFACE
  GAME_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  GAME_BUILD_DIR="${CMAKE_BINARY_DIR}"
  GAME_DIRECTORY_NAME="${GAME_DIRECTORY_NAME}"
  $<$<BOOL:${GAME_DEVELOPMENT}>:GAME_DEVELOPMENT_BUILD>)
if(GAME_SANITIZE)
  target_compile_options(game_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(game_options INTERFACE -fsanitize=address,undefined)
endif()

function(game_library name)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${name}/*.cpp)
  if(NOT srcs)
    # A folder not yet started still gets a real library, so the link graph is the same from day one.
    set(stub ${CMAKE_BINARY_DIR}/stubs/${name}_empty.cpp)
    file(WRITE ${stub} "")
    set(srcs ${stub})
  endif()
  add_library(${name} STATIC ${srcs})
  target_link_libraries(${name} PUBLIC game_options)
  # Components and widgets register themselves by class name from their own source files;
  # a plain static link would drop the ones that only templates name, so each library
  # pulls in the whole of the libraries it builds on.
  foreach(dep ${ARGN})
    target_link_libraries(${name} PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,${dep}>")
  endforeach()
endfunction()

# tests/<lib>/ holds the tests of one library; tests/support/ the shared harness. A folder whose
# library is named otherwise (tests/tools/ for the gamedata library) names it second.
function(game_tests lib)
  set(target ${lib})
  if(ARGC GREATER 1)
    set(target ${ARGV1})
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${lib}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  file(GLOB_RECURSE support CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
  add_executable(${lib}_tests ${srcs} ${support})
  # The shared harness serves HTTP on loopback (cpp-httplib) and makes test certificates (OpenSSL).
  # The library is linked whole, so that components only templates name are registered here too.
  target_link_libraries(${lib}_tests PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>" GTest::gtest GTest::gmock
    GTest::gtest_main PkgConfig::CPP_HTTPLIB OpenSSL::SSL OpenSSL::Crypto)
  # One CTest test per case, so ctest runs them in parallel and reports each. Listing happens when
  # the tests run (a sanitized program may be slow to list, and a build never fails on it); the
  # crash tests start their children from the same program with a filter, which works as well
  # under one case per process.
  gtest_discover_tests(${lib}_tests
    TEST_PREFIX "${lib}_tests."
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    NO_PRETTY_VALUES)
endfunction()
