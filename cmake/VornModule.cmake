# vorn_add_library(NAME SOURCES... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# A shared library with its public headers in <module>/include.
function(vorn_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  # The program installs every library.
  set_property(GLOBAL APPEND PROPERTY VORN_LIBRARIES ${name})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
endfunction()

# vorn_add_test(NAME SOURCES... LIBS ... [LABELS ...] [GUI])
# One GoogleTest program; each test case is registered with CTest on its own.
# Tests run in their module's folder, with VORN_TEST_DATA naming its tests/data folder.
function(vorn_add_test name)
  if(NOT VORN_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  set(labels ${ARG_LABELS})
  if(ARG_GUI)
    list(APPEND labels gui)
  endif()
  if("tsan" IN_LIST labels)
    set_property(GLOBAL APPEND PROPERTY VORN_TSAN_TARGETS ${name})
  endif()
  # One variable only: a list here would be split into separate property arguments.
  set(properties ENVIRONMENT "VORN_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
  if(labels)
    list(APPEND properties LABELS "${labels}")
  endif()
  # Windows of tests running side by side on one display steal each other's focus and
  # simulated input: GUI tests take the display one at a time.
  if(ARG_GUI)
    list(APPEND properties RESOURCE_LOCK x_display)
  endif()
  # A hung test fails instead of holding up the whole run.
  list(APPEND properties TIMEOUT 300)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ${properties})
endfunction()

# vorn_add_benchmark(NAME SOURCES... LIBS ...)
function(vorn_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# vorn_add_resources(TARGET MODULE name [STRINGS file] [MANIFEST file])
# Compiles the module's string table and custom resources into TARGET; the ids are in the
# generated header "<name>_resources.h".
function(vorn_add_resources target)
  cmake_parse_arguments(ARG "" "MODULE;STRINGS;MANIFEST" "" ${ARGN})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/generated)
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
  if(ARG_MANIFEST)
    get_filename_component(manifest ${ARG_MANIFEST} ABSOLUTE)
    get_filename_component(manifest_dir ${manifest} DIRECTORY)
    file(GLOB_RECURSE resource_files CONFIGURE_DEPENDS ${manifest_dir}/*)
    list(APPEND args ${manifest})
    list(APPEND inputs ${resource_files})
  endif()
  file(MAKE_DIRECTORY ${out})
  add_custom_command(OUTPUT ${header} ${source}
    COMMAND vorn_rcgen ${args}
    DEPENDS vorn_rcgen ${inputs}
    COMMENT "Compiling resources of ${ARG_MODULE}")
  target_sources(${target} PRIVATE ${source} ${header})
  target_include_directories(${target} PUBLIC ${out})
endfunction()

# vorn_add_program_part(NAME SOURCES... LIBS ...)
# A part of the program (vorn/<part>): an object library whose headers are included as
# "<part>/file.h" relative to vorn/; the program and the part's tests link its objects.
function(vorn_add_program_part name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} OBJECT ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/vorn)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()
