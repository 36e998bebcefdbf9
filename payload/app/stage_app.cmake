# Lays the default application folder out afresh: cmake -P stage_app.cmake
#   -DSTAGE=folder -DFILES=list-file -DEMPTY_FOLDERS="name;..." -DEPOCH=unix-seconds
# The list file holds one "source|name" line per file. Every file and folder
# gets the modification time EPOCH (the commit's), which the packer stores:
# the archive then does not depend on when or where it was built.
# Nothing else may end up in it: the packer packs the whole folder.
file(REMOVE_RECURSE "${STAGE}")
file(MAKE_DIRECTORY "${STAGE}")
file(STRINGS "${FILES}" pairs ENCODING UTF-8)
foreach(pair IN LISTS pairs)
  string(REPLACE "|" ";" parts "${pair}")
  list(GET parts 0 source)
  list(GET parts 1 name)
  file(COPY_FILE "${source}" "${STAGE}/${name}")
endforeach()
foreach(folder IN LISTS EMPTY_FOLDERS)
  file(MAKE_DIRECTORY "${STAGE}/${folder}")
endforeach()
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${STAGE}/*")
execute_process(COMMAND touch -h -d @${EPOCH} "${STAGE}" ${staged} RESULT_VARIABLE touched)
if(NOT touched EQUAL 0)
  message(FATAL_ERROR "cannot set the times of ${STAGE}")
endif()
