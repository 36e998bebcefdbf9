# The same commit and inputs give the same bytes, wherever and whenever they
# are built:
#  - every PE time stamp (file header, export directory) is SOURCE_DATE_EPOCH,
#    which the linker reads from its environment; by default the last
#    commit's time, so that a build after a new commit reconfigures;
#  - no build folder is written into the objects.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(VARLO_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(COMMAND git log -1 --format=%ct
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE VARLO_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE git_status)
  if(NOT git_status EQUAL 0)
    message(FATAL_ERROR "Not a git checkout: set SOURCE_DATE_EPOCH to the sources' time (Unix seconds)")
  endif()
  execute_process(COMMAND git rev-parse --absolute-git-dir
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${git_dir}/logs/HEAD)
endif()
if(NOT VARLO_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is not Unix seconds: ${VARLO_SOURCE_DATE_EPOCH}")
endif()
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK
  "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${VARLO_SOURCE_DATE_EPOCH}")
add_compile_options($<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.>
                    $<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${CMAKE_BINARY_DIR}=build>)
