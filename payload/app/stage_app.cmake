# Lays the default application folder out afresh: cmake -P stage_app.cmake
#   -DSTAGE=folder -DFILES=list-file -DEMPTY_FOLDERS="name;..."
# The list file holds one "source|name" line per file.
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
