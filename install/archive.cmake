# The file writer and the archive extraction; extract.exe, the extraction as a
# console program beside VarloSetup.exe.
list(APPEND VARLO_INSTALL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/install_failure.cpp
  ${CMAKE_CURRENT_LIST_DIR}/handle_facts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/folder_tree.cpp
  ${CMAKE_CURRENT_LIST_DIR}/new_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/embedded_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/archive_header.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gbk_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/entry_name.cpp
  ${CMAKE_CURRENT_LIST_DIR}/entry_time.cpp
  ${CMAKE_CURRENT_LIST_DIR}/archive_read_buffer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/extract_archive.cpp)

add_executable(extract ${CMAKE_CURRENT_LIST_DIR}/extract_main.cpp)
target_link_libraries(extract PRIVATE varlo_install psapi)
set_target_properties(extract PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
