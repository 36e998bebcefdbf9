# The same sources for 64-bit Windows: used to run the wizard and its tests under
# 64-bit Wine on machines whose kernel cannot execute 32-bit programs.
set(VARLO_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
