# Runs one script through the pilot in a fresh data folder:
#   cmake -DPILOT=<dravelin-pilot> -DSCRIPT=<file.pilot> -DWORK=<folder> -P run.cmake
# A line `relaunch` ends one run of the game and starts the next on the same data folder. Comments tell what else to
# check:
#   # stdout: REGEX     the answers of all the runs match it somewhere
#   # fails: REGEX      the last run fails, and what it reports matches
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(READ ${SCRIPT} text)

# Read as one text, not as a list: a script's JSON may hold the characters that CMake's lists take for their own.
string(REGEX MATCHALL "# stdout: [^\n]*" stdout_checks "${text}")
string(REGEX MATCH "# fails: [^\n]*" failure "${text}")
string(REGEX REPLACE "^# fails: " "" failure "${failure}")

# Each run gets its own lines at their places in the script, so that a failure names the line as written.
set(count 0)
set(rest "${text}\n")
set(pad "")
while(TRUE)
    string(FIND "\n${rest}" "\nrelaunch\n" at)
    if(at EQUAL -1)
        file(WRITE ${WORK}/run-${count}.pilot "${pad}${rest}")
        math(EXPR count "${count} + 1")
        break()
    endif()
    set(part "")
    if(at GREATER 0)
        math(EXPR length "${at} - 1")
        string(SUBSTRING "${rest}" 0 ${length} part)
        string(APPEND part "\n")
    endif()
    file(WRITE ${WORK}/run-${count}.pilot "${pad}${part}")
    math(EXPR count "${count} + 1")
    string(REGEX REPLACE "[^\n]" "" lines "${part}\n")
    string(APPEND pad "${lines}")
    math(EXPR at "${at} + 9")
    string(SUBSTRING "${rest}" ${at} -1 rest)
endwhile()

set(answers "")
math(EXPR last "${count} - 1")
foreach(run RANGE ${last})
    execute_process(COMMAND ${PILOT} --data-dir ${WORK}/data --seed 1 ${WORK}/run-${run}.pilot
        WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(APPEND answers "${out}")
    if(failure AND run EQUAL last)
        if(status EQUAL 0)
            message(FATAL_ERROR "run ${run} of ${SCRIPT} passed, but it should fail with: ${failure}\n${err}")
        endif()
        if(NOT err MATCHES "${failure}")
            message(FATAL_ERROR "run ${run} of ${SCRIPT} failed without reporting: ${failure}\n${err}")
        endif()
    elseif(NOT status EQUAL 0)
        message(FATAL_ERROR "run ${run} of ${SCRIPT} failed (${status}):\n${err}")
    endif()
endforeach()

foreach(check IN LISTS stdout_checks)
    string(REGEX REPLACE "^# stdout: " "" check "${check}")
    if(NOT answers MATCHES "${check}")
        message(FATAL_ERROR "no answer of ${SCRIPT} matches: ${check}\nThe answers:\n${answers}")
    endif()
endforeach()
