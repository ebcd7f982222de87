# cmake -DOUTPUT=file -DINPUTS="a;b;c" -P JoinFiles.cmake: writes the inputs one after another.
cmake_policy(VERSION 3.25)
file(WRITE "${OUTPUT}.tmp" "")
foreach(input IN LISTS INPUTS)
    file(READ "${input}" content)
    file(APPEND "${OUTPUT}.tmp" "${content}\n")
endforeach()
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
