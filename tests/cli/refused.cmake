# Runs PROGRAM with --history and ARGUMENT: it must end with status 2 and a
# message that points at --help, on every system (no shell needed).
execute_process(COMMAND "${PROGRAM}" --history "${ARGUMENT}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 2)
    message(FATAL_ERROR "exit status ${status}, not 2:\n${out}")
endif()
if(NOT out MATCHES "--help")
    message(FATAL_ERROR "no pointer to --help:\n${out}")
endif()
