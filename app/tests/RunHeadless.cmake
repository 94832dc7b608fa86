# Runs the app headless for 120 frames in a fresh files folder and checks that
# it exits cleanly and wrote its save store.
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${RUMMY} --headless --skip-consent-popup --skip-how-to-play --frames 120 --data-dir ${DATA}
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "rummy exited with ${rc}: ${err}")
endif()
if(NOT EXISTS ${DATA}/KVTPlayerPrefsA.txt)
  message(FATAL_ERROR "rummy wrote no save store: ${err}")
endif()
