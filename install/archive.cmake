# The file writer and the archive extraction; extract.exe, the extraction as a
# console program beside VarloSetup.exe; the benchmark's comparison programs.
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

# Only scripts/bench.sh builds these: zlib's own miniunz sample, and the floor
# (inflate each entry in memory, write it with one WriteFile).
add_executable(miniunz EXCLUDE_FROM_ALL ${VARLO_ZLIB_SOURCE_DIR}/contrib/minizip/miniunz.c)
target_link_libraries(miniunz PRIVATE varlo_minizip)
target_compile_options(miniunz PRIVATE -w)
add_executable(extract_floor EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/tools/bench/extract_floor.cpp)
target_link_libraries(extract_floor PRIVATE varlo_minizip psapi)
set_target_properties(miniunz extract_floor PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench-tools)
