# cmake -DSOURCE=s -DDESTINATION=d [-DKEEP=ON] -P DeliverFile.cmake
# Copies a file delivered with the program into the program folder. With KEEP the copy is made
# only when the destination does not exist yet, so the user's own data file survives a rebuild.
cmake_policy(VERSION 3.25)
if(KEEP AND EXISTS "${DESTINATION}")
    return()
endif()
get_filename_component(dir "${DESTINATION}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
file(COPY_FILE "${SOURCE}" "${DESTINATION}" ONLY_IF_DIFFERENT)
