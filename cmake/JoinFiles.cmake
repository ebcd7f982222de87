# cmake -DOUTPUT=file -DINPUTS="a;b;c" -P JoinFiles.cmake: writes the inputs one after another.
file(WRITE "${OUTPUT}.tmp" "")
foreach(input IN LISTS INPUTS)
    file(READ "${input}" content)
    file(APPEND "${OUTPUT}.tmp" "${content}\n")
endforeach()
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
