# Plays the training matches on the instrumented program (PROGRAM), whose counts land under
# BUILD/profile, where the optimised compiles read them; then touches STAMP. The counts of earlier
# runs are cleared first.
#
# The matches are of the kinds the timed runs play (one-match processes and a run of several in
# one), on seeds of their own.
file(GLOB_RECURSE stale "${BUILD}/profile/*.gcda")
if(stale)
  file(REMOVE ${stale})
endif()
foreach(run "--seed;101;--quiet" "--seed;102;--quiet" "--seed;103;--matches;3;--quiet")
  execute_process(COMMAND ${PROGRAM} ${run} OUTPUT_QUIET RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The training match `${PROGRAM} ${run}` failed: ${status}")
  endif()
endforeach()
file(GLOB_RECURSE counts "${BUILD}/profile/*.gcda")
if(NOT counts)
  message(FATAL_ERROR "The training matches left no counts under ${BUILD}/profile")
endif()
file(TOUCH "${STAMP}")
