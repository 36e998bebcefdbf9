# A second program for the tests: tries what another program would, or
# records how it was started.
add_executable(process_probe ${CMAKE_CURRENT_LIST_DIR}/process_probe.cpp)

# New files, the archive extraction and the embedded archive.
varlo_add_test(archive_extract_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/new_file_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/archive_builder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/archive_entry_rules_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/extract_archive_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/archive_payload_test.cpp
  LIBS varlo_install varlo_payload varlo_minizip
  LABELS install archive)
add_dependencies(archive_extract_test process_probe extract)
if(VARLO_PAYLOAD_MANIFEST)
  target_compile_definitions(archive_extract_test PRIVATE VARLO_PAYLOAD_MANIFEST="${VARLO_PAYLOAD_MANIFEST}")
endif()

# extract.exe on the archive that the build embedded: its last line is the
# result, 1. Wine reaches the build tree through its \\?\unix\ path form.
string(REPLACE "/" "\\" payload_unix_path "${VARLO_PAYLOAD_ARCHIVE}")
add_test(NAME archive_extract_exe
  COMMAND extract "\\\\?\\unix${payload_unix_path}" "C:\\varlo-extract-exe-test\\Varlo软件")
set_tests_properties(archive_extract_exe PROPERTIES
  PASS_REGULAR_EXPRESSION "(^|\n)1\r?\n?$"
  LABELS "install;archive"
  TIMEOUT 120)

# Disk full in the middle of a file, on an 80 KB tmpfs that a fixture mounts
# (as root; the test skips, saying why, where mounting is refused).
set(small_disk ${CMAKE_CURRENT_BINARY_DIR}/small-disk)
add_test(NAME small_disk_mount COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/small_disk.sh mount ${small_disk})
add_test(NAME small_disk_unmount COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/small_disk.sh unmount ${small_disk})
set_tests_properties(small_disk_mount PROPERTIES FIXTURES_SETUP small_disk)
set_tests_properties(small_disk_unmount PROPERTIES FIXTURES_CLEANUP small_disk)
varlo_add_test(install_small_disk_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/small_disk_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/archive_builder.cpp
  LIBS varlo_install varlo_minizip
  LABELS install archive)
set_tests_properties(install_small_disk_test PROPERTIES FIXTURES_REQUIRED small_disk)
