# Shortcut and special folders, grid control, folder chain and the worker.
list(APPEND VARLO_INSTALL_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/system_library.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shell_folder_path.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shortcut.cpp
  ${CMAKE_CURRENT_LIST_DIR}/folder_chain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grid_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/install_worker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/install_steps.cpp)
