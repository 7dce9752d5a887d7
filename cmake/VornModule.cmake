# vorn_add_library(NAME [WINDOWS] SOURCES... [INCLUDE_DIR dir] [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# A shared library with its public headers in <module>/include (or INCLUDE_DIR). A library that
# computes links only computing libraries; one that holds windows, dialogs, controls or views
# says WINDOWS (the window part of a deliverable is <core>_ui, its headers in <module>/ui/include).
# The layering check (scripts/check_layering) reads these marks.
function(vorn_add_library name)
  cmake_parse_arguments(ARG "WINDOWS" "INCLUDE_DIR" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  if(NOT ARG_INCLUDE_DIR)
    set(ARG_INCLUDE_DIR include)
  endif()
  add_library(${name} SHARED ${ARG_SOURCES})
  # The program installs every library.
  set_property(GLOBAL APPEND PROPERTY VORN_LIBRARIES ${name})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_INCLUDE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  # Every symbol a library uses is found among the libraries it links: a computing library
  # cannot lean on a window library that happens to be loaded beside it. Clang links its
  # sanitizer and coverage runtimes into programs only, so in a clang sanitizer tree (the fuzz
  # targets') libraries leave those symbols open: the gcc trees keep the check.
  if(NOT (CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND VORN_SANITIZE))
    target_link_options(${name} PRIVATE "LINKER:--no-undefined")
  endif()
  vorn_mark_target(${name} ${ARG_WINDOWS})
endfunction()

# vorn_mark_target(NAME [WINDOWS]): records a target for the layering check, with its module
# folder and whether it holds windows.
function(vorn_mark_target name)
  set(windows FALSE)
  if(ARGC GREATER 1 AND ARGV1)
    set(windows TRUE)
  endif()
  set_property(TARGET ${name} PROPERTY VORN_WINDOWS ${windows})
  set_property(GLOBAL APPEND PROPERTY VORN_LAYERED_TARGETS ${name})
endfunction()

# vorn_add_test(NAME SOURCES... LIBS ... [LABELS ...] [GUI])
# One GoogleTest program; each test case is registered with CTest on its own.
# Tests run in their module's folder; a test program finds the module's tests/data folder from
# any folder (a compiled-in path that $VORN_TEST_DATA may override: testing/data/test_data.h).
# GUI tests run side by side, each on a display of its own (testing/ui/own_display.sh).
get_filename_component(VORN_OWN_DISPLAY ${CMAKE_CURRENT_LIST_DIR}/../testing/ui/own_display.sh ABSOLUTE)
function(vorn_add_test name)
  if(NOT VORN_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} vorn_testing_data GTest::gtest GTest::gtest_main GTest::gmock)
  # The module's test data, found from any folder (testing/data/test_data.h).
  target_compile_definitions(${name} PRIVATE VORN_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
  set_property(TARGET ${name} PROPERTY VORN_TEST TRUE)
  vorn_mark_target(${name})
  set(labels ${ARG_LABELS})
  if(ARG_GUI)
    list(APPEND labels gui)
  endif()
  if("tsan" IN_LIST labels)
    set_property(GLOBAL APPEND PROPERTY VORN_TSAN_TARGETS ${name})
  endif()
  # The tests run as they would alone: their data folder is compiled in, not in the environment.
  set(properties "")
  if(labels)
    list(APPEND properties LABELS "${labels}")
  endif()
  # Windows of tests running side by side on one display would steal each other's focus and
  # simulated input: every GUI test runs on an X server of its own, started by its launcher.
  # They are the longest tests: CTest starts them first (until a run has timed them), so the
  # short ones fill the end of a parallel run.
  if(ARG_GUI)
    set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR ${VORN_OWN_DISPLAY})
    list(APPEND properties COST 10)
  endif()
  # A hung test fails instead of holding up the whole run.
  list(APPEND properties TIMEOUT 300)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ${properties})
  # A display-free program with data of its own also runs whole, as someone runs it alone: from
  # the root folder, with no VORN_TEST_DATA and no display.
  if(NOT ARG_GUI AND IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/tests/data)
    add_test(NAME AloneFromTheRoot.${name}
      COMMAND ${CMAKE_COMMAND} -E env --unset=VORN_TEST_DATA --unset=DISPLAY $<TARGET_FILE:${name}> --gtest_brief=1
      WORKING_DIRECTORY /)
    set_tests_properties(AloneFromTheRoot.${name} PROPERTIES LABELS alone TIMEOUT 300)
  endif()
endfunction()

# vorn_add_benchmark(NAME SOURCES... LIBS ...)
function(vorn_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# vorn_add_resources(TARGET MODULE name [STRINGS file] [MANIFEST file...])
# Compiles the module's string table and custom resources into TARGET; the ids are in the
# generated header "<name>_resources.h". Several manifests of one module (each naming its files
# relative to its own folder) are joined into one.
function(vorn_add_resources target)
  cmake_parse_arguments(ARG "" "MODULE;STRINGS" "MANIFEST" ${ARGN})
  # One folder per target: two targets of one folder may compile resources of their own.
  set(out ${CMAKE_CURRENT_BINARY_DIR}/generated/${target})
  set(header ${out}/${ARG_MODULE}_resources.h)
  set(source ${out}/${ARG_MODULE}_resources.cpp)
  set(inputs "")
  set(args ${ARG_MODULE} ${header} ${source})
  if(ARG_STRINGS)
    get_filename_component(strings ${ARG_STRINGS} ABSOLUTE)
    list(APPEND args ${strings})
    list(APPEND inputs ${strings})
  else()
    list(APPEND args "-")
  endif()
  file(MAKE_DIRECTORY ${out})
  set(manifests "")
  foreach(one IN LISTS ARG_MANIFEST)
    get_filename_component(manifest ${one} ABSOLUTE)
    get_filename_component(manifest_dir ${manifest} DIRECTORY)
    file(GLOB_RECURSE resource_files CONFIGURE_DEPENDS ${manifest_dir}/*)
    list(APPEND manifests ${manifest})
    list(APPEND inputs ${resource_files})
  endforeach()
  list(LENGTH manifests count)
  if(count EQUAL 1)
    list(APPEND args ${manifests})
  elseif(count GREATER 1)
    # The joined manifest names every file by its whole path.
    set(joined ${out}/${ARG_MODULE}_manifest.txt)
    set(lines "")
    foreach(manifest IN LISTS manifests)
      get_filename_component(manifest_dir ${manifest} DIRECTORY)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${manifest})
      file(STRINGS ${manifest} entries)
      foreach(entry IN LISTS entries)
        if(entry MATCHES "^[ \t]*(#|$)")
          continue()
        endif()
        string(REGEX REPLACE "^([ \t]*[^ \t]+[ \t]+[0-9]+[ \t]+[0-9]+[ \t]+)(.+)$" "\\1${manifest_dir}/\\2" entry "${entry}")
        string(APPEND lines "${entry}\n")
      endforeach()
    endforeach()
    file(WRITE ${joined} "${lines}")
    list(APPEND args ${joined})
  endif()
  add_custom_command(OUTPUT ${header} ${source}
    COMMAND vorn_rcgen ${args}
    DEPENDS vorn_rcgen ${inputs}
    COMMENT "Compiling resources of ${ARG_MODULE}")
  target_sources(${target} PRIVATE ${source} ${header})
  target_include_directories(${target} PUBLIC ${out})
endfunction()

# vorn_add_program_part(NAME [WINDOWS] SOURCES... LIBS ...)
# A part of the program (vorn/<part>): an object library whose headers are included as
# "<part>/file.h" relative to vorn/; the program and the part's tests link its objects. A part
# that holds windows says WINDOWS.
function(vorn_add_program_part name)
  cmake_parse_arguments(ARG "WINDOWS" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} OBJECT ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/vorn)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  vorn_mark_target(${name} ${ARG_WINDOWS})
endfunction()
