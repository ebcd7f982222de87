# cmake -DTYPE=t -DFILES="a;b" -P CopyResources.cmake -- FOLDER
cmake_policy(VERSION 3.25)
# Copies the files into FOLDER/TYPE/ (the last argument is the output folder).
math(EXPR last "${CMAKE_ARGC} - 1")
set(folder "${CMAKE_ARGV${last}}")
file(MAKE_DIRECTORY "${folder}/${TYPE}")
foreach(f IN LISTS FILES)
    file(COPY "${f}" DESTINATION "${folder}/${TYPE}")
endforeach()
