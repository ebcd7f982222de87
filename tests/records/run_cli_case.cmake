# cmake -DCLI=falbrin-cli -DCASE=dir/name.args -P run_cli_case.cmake
# Runs falbrin-cli with the arguments of name.args (one a line; paths relative to the case's
# folder) and compares its standard output and exit code with name.out and name.code. In a cross
# build -DEMULATOR= names the program that runs falbrin-cli (Wine).
cmake_policy(VERSION 3.25)
get_filename_component(dir "${CASE}" DIRECTORY)
get_filename_component(name "${CASE}" NAME_WE)
file(STRINGS "${CASE}" args)
execute_process(COMMAND ${EMULATOR} "${CLI}" ${args} WORKING_DIRECTORY "${dir}"
                OUTPUT_VARIABLE out RESULT_VARIABLE code)
file(READ "${dir}/${name}.out" expected)
file(READ "${dir}/${name}.code" expected_code)
string(STRIP "${expected_code}" expected_code)
if(NOT out STREQUAL expected)
    message(FATAL_ERROR "output of ${name} differs:\n--- got\n${out}--- expected\n${expected}")
endif()
if(NOT code STREQUAL expected_code)
    message(FATAL_ERROR "exit code of ${name}: got ${code}, expected ${expected_code}")
endif()
