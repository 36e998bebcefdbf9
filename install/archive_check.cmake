# The application archive check (the build's host tool compiles the same
# rules), and extract.exe --check, which runs it on Windows.
add_library(varlo_archive_check STATIC
  ${CMAKE_CURRENT_LIST_DIR}/app_archive_rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/archive_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/archive_finding_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/archive_check_command.cpp)
target_link_libraries(varlo_archive_check PUBLIC varlo_install varlo_minizip)
target_link_libraries(extract PRIVATE varlo_archive_check)
