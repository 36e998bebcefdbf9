# Shortcut, special folders, folder chain, grid control and the worker.
varlo_add_test(install_paths_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/folder_chain_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_folder_path_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shortcut_test.cpp
  LIBS varlo_install ole32 uuid
  LABELS install)

# Also installs the embedded application into a scratch folder, and the
# embedded grid control into the system folder, then takes both away again.
varlo_add_test(install_worker_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/install_worker_test.cpp
  LIBS varlo_install varlo_ui ole32
  LABELS install)

# The grid control test registers the stand-in for real. The stand-in travels
# in the test's own resources (RCDATA 1): a FlexCell.ocx file beside the test
# is what the wizard must leave alone.
set(grid_stand_in ${CMAKE_CURRENT_BINARY_DIR}/grid_stand_in.ocx)
add_custom_command(OUTPUT ${grid_stand_in}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:flexcell_ocx> ${grid_stand_in}
  DEPENDS flexcell_ocx $<TARGET_FILE:flexcell_ocx>
  VERBATIM)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/grid_stand_in.rc "1 RCDATA \"${grid_stand_in}\"\n")
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/grid_stand_in.rc PROPERTIES OBJECT_DEPENDS ${grid_stand_in})
varlo_add_test(install_grid_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/grid_control_test.cpp ${CMAKE_CURRENT_BINARY_DIR}/grid_stand_in.rc
  LIBS varlo_install ole32 uuid
  LABELS install)
add_dependencies(install_grid_test process_probe)
add_dependencies(install_worker_test process_probe)
# Both register the same class in the one prefix: never side by side.
set_tests_properties(install_grid_test install_worker_test PROPERTIES RESOURCE_LOCK grid_control_registration)

# The links table: links, dangling or not, to files and folders inside and
# outside every drive, planted at and below the install folder; the real
# installation must refuse each and leave everything outside untouched.
add_executable(install_probe ${CMAKE_CURRENT_LIST_DIR}/install_probe.cpp)
target_link_libraries(install_probe PRIVATE varlo_install varlo_ui ole32)
target_include_directories(install_probe PRIVATE ${CMAKE_SOURCE_DIR}/tests)
add_test(NAME install_link_cases
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/link_cases.sh $<TARGET_FILE:install_probe>)
set_tests_properties(install_link_cases PROPERTIES LABELS install TIMEOUT 600)
