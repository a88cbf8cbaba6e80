# Helpers that turn source folders into libraries, tests and benchmarks.
# Sources are collected per folder so that a new file needs no list edit.

# Each library sees only the headers of its own folders and of the libraries it links: its
# folders are linked into an include root of its own under the build tree, so an include of a
# folder the library does not depend on fails to build instead of slipping in.
function(_zeph_include_root name)
  set(root ${CMAKE_BINARY_DIR}/include_roots/${name})
  foreach(folder IN LISTS ARGN)
    if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${folder})
      message(FATAL_ERROR "library ${name}: folder '${folder}' does not exist")
    endif()
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  set(_zeph_root ${root} PARENT_SCOPE)
endfunction()

# zeph_library(NAME FOLDERS dir... [EXCLUDE file...] [DEPS target...] [PRIVATE_DEPS target...])
# A static library from every .cpp below the given folders (relative to the source root), built
# against its own include root, leaving out the EXCLUDE files (relative to the source root).
# DEPS are public (their headers are part of this library's interface); PRIVATE_DEPS are used by
# its sources only (third-party libraries the engine wraps).
function(zeph_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;EXCLUDE;DEPS;PRIVATE_DEPS" ${ARGN})
  _zeph_include_root(${name} ${ARG_FOLDERS})
  set(sources)
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(file IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${file})
  endforeach()
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${_zeph_root})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS} ${ARG_PRIVATE_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${_zeph_root})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# zeph_assets_beside(target)
# Links the assets folder beside an executable, where the program finds it.
function(zeph_assets_beside target)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E create_symlink ${CMAKE_SOURCE_DIR}/assets
            $<TARGET_FILE_DIR:${target}>/assets)
endfunction()

# zeph_program(NAME FOLDER [DEPS target...])
# The executable NAME from FOLDER/main.cpp over a library "zeph_<folder>" of the folder's other
# sources (the program's logic, which its tests call as main does), with the assets beside it.
function(zeph_program name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  zeph_library(zeph_${folder} FOLDERS ${folder} EXCLUDE ${folder}/main.cpp DEPS ${ARG_DEPS})
  add_executable(${name} ${CMAKE_SOURCE_DIR}/${folder}/main.cpp)
  target_link_libraries(${name} PRIVATE zeph_${folder})
  zeph_assets_beside(${name})
endfunction()

# zeph_floor(folder...)
# One floor of the game: a library "zeph_<folder>" for each folder ("/" becomes "_"), each
# linking every library of the floor below (and so, through them, every lower floor). Folders of
# one floor do not see each other. Call the floors in order from the ground up, after setting
# ZEPH_FLOOR_BELOW to the libraries the first floor stands on; each call leaves its own
# libraries in ZEPH_FLOOR_BELOW for the next.
macro(zeph_floor)
  set(_zeph_floor_libraries)
  foreach(_zeph_folder ${ARGN})
    string(REPLACE "/" "_" _zeph_name zeph_${_zeph_folder})
    zeph_library(${_zeph_name} FOLDERS ${_zeph_folder} DEPS ${ZEPH_FLOOR_BELOW})
    list(APPEND _zeph_floor_libraries ${_zeph_name})
  endforeach()
  set(ZEPH_FLOOR_BELOW ${_zeph_floor_libraries})
endmacro()

# zeph_test(FOLDER LABEL [THREADS] [DEPS target...])
# One GoogleTest executable "test_<folder>" from tests/<folder>/*.cpp, its cases labelled LABEL.
# THREADS marks a suite that starts threads (servers on loopback); with ZEPH_THREAD_TESTS_ONLY
# (the ThreadSanitizer build) only such suites are made.
function(zeph_test folder label)
  cmake_parse_arguments(ARG "THREADS" "" "DEPS" ${ARGN})
  if(ZEPH_THREAD_TESTS_ONLY AND NOT ARG_THREADS)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    message(FATAL_ERROR "test folder tests/${folder} has no sources")
  endif()
  set(target test_${folder})
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} zeph_test_support GTest::gtest GTest::gmock)
  # Parameterised tests are named by their suites' name generators alone: the printed parameter
  # values (raw bytes of a struct, addresses) would change the test names from build to build.
  gtest_discover_tests(${target} NO_PRETTY_VALUES
    PROPERTIES LABELS ${label} ENVIRONMENT "ZEPH_ASSETS=${CMAKE_SOURCE_DIR}/assets"
    DISCOVERY_TIMEOUT 60)
endfunction()
