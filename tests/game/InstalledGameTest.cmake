# Installs the build into a scratch prefix and runs the installed game from there: it answers
# --help, it starts its first scene from the installed assets, and at start it clears the stale temporary files of interrupted saves from the player's
# folders, found through XDG_DATA_HOME or --data-dir.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()

set(game ${PREFIX}/${BINDIR}/game)
foreach(file ${game} ${PREFIX}/${ASSETS}/gamedata.db ${PREFIX}/${ASSETS}/gamedata_ver.txt
        ${PREFIX}/${ASSETS}/Texts/japanese.txt ${PREFIX}/${ASSETS}/Prefabs ${PREFIX}/${ASSETS}/Scenes)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "the installed layout lacks ${file}")
  endif()
endforeach()
if(EXISTS ${PREFIX}/${ASSETS}/gamedata)
  message(FATAL_ERROR "the database sources were installed")
endif()

execute_process(COMMAND ${game} --help RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "game --help exited with ${rc}: ${err}")
endif()
foreach(option --headless --frames=N --screenshot=PATH --scene=NAME --language=NAME --settings=FILE --tour=DIR --assets=DIR --data-dir=DIR --files-dir=DIR --help)
  string(FIND "${out}" "${option}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "game --help does not mention ${option}:\n${out}")
  endif()
endforeach()

set(xdg ${PREFIX}/xdg)
set(chosen ${PREFIX}/chosen)
set(stale ${xdg}/${GAME_DIRECTORY_NAME}/data/.gamedata.db.tmp-Ab12Cd
          ${xdg}/${GAME_DIRECTORY_NAME}/files/.save.tmp-Zz09yY
          ${chosen}/.prefs.tmp-000000
          ${chosen}/files/box/.box.tmp-aaaaaa)
set(kept ${xdg}/${GAME_DIRECTORY_NAME}/data/gamedata.db ${chosen}/.prefs.tmp-00000)
foreach(file ${stale} ${kept})
  file(WRITE ${file} "x")
endforeach()
foreach(args "--headless;--frames=1" "--headless;--frames=1;--data-dir=${chosen}")
  # The first scene loads from the installed assets (a scene that is not found ends the run with 1).
  execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${xdg} ${game} ${args}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the installed game did not run (${rc}):\n${err}")
  endif()
endforeach()
foreach(file ${stale})
  if(EXISTS ${file})
    message(FATAL_ERROR "the game left the stale temporary file ${file}")
  endif()
endforeach()
foreach(file ${kept})
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "the game removed ${file}, which is not one of its temporary files")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
