# The application archive check: the rules on a table of small archives, in
# the Windows build (under Wine) and in the build machine's (host-tools), and
# extract.exe --check on a good archive and on a file that is none.
varlo_add_test(archive_check_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/archive_check_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/zip64_extract_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/zip_bytes.cpp
  LIBS varlo_archive_check
  LABELS install archive)

add_test(NAME archive_check_host_test COMMAND ${VARLO_HOST_TOOLS_DIR}/archive_check_host_test --gtest_brief=1)
set_tests_properties(archive_check_host_test PROPERTIES LABELS "install;archive;host")

# Wine reaches the build tree through its \\?\unix\ path form.
string(REPLACE "/" "\\" payload_unix_path "${VARLO_PAYLOAD_ARCHIVE}")
string(REPLACE "/" "\\" not_archive_unix_path "${CMAKE_SOURCE_DIR}/README.md")
add_test(NAME archive_check_exe COMMAND extract --check "\\\\?\\unix${payload_unix_path}")
add_test(NAME archive_check_exe_refuses COMMAND extract --check "\\\\?\\unix${not_archive_unix_path}")
set_tests_properties(archive_check_exe PROPERTIES PASS_REGULAR_EXPRESSION "^0\r?\n$")
set_tests_properties(archive_check_exe_refuses PROPERTIES
  PASS_REGULAR_EXPRESSION "^not a ZIP archive the installer reads: it does not begin with a ZIP entry\r?\n1\r?\n$")
set_tests_properties(archive_check_exe archive_check_exe_refuses PROPERTIES LABELS "install;archive" TIMEOUT 120)

# The same check outside the Chinese locale, on an archive with a Chinese path.
add_test(NAME archive_check_exe_any_locale
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check_in_any_locale.sh $<TARGET_FILE:extract> ${VARLO_PAYLOAD_ARCHIVE}
          ${CMAKE_CURRENT_BINARY_DIR}/any-locale)
set_tests_properties(archive_check_exe_any_locale PROPERTIES LABELS "install;archive" TIMEOUT 120)
