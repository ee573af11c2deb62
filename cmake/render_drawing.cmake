# Renders one drawing:
#   cmake -DRSVG_CONVERT=... -DOPTIPNG=... -DDRAWING=07.svg -DPICTURE=07.png -P this-file
cmake_minimum_required(VERSION 3.25)

# Twice the size of Image1 at 100 %, so that a picture is never enlarged up to 200 %.
execute_process(
  COMMAND ${RSVG_CONVERT} --width 418 --height 402 --output ${PICTURE} ${DRAWING}
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${DRAWING} is missing or broken.")
endif()

# The renderer silently leaves out what it cannot find, which would teach a wrong symbol.
cmake_path(GET DRAWING PARENT_PATH folder)
file(READ ${DRAWING} drawing)
file(READ ${folder}/palette.css palette)

string(REGEX MATCHALL "href=\"[^\"#]*#[^\"]*" references "${drawing}")
list(REMOVE_DUPLICATES references)
foreach(reference IN LISTS references)
  string(REGEX MATCH "\"(.*)#(.*)" target "${reference}")
  set(id ${CMAKE_MATCH_2})
  set(home "${drawing}")
  if(CMAKE_MATCH_1)
    file(READ ${folder}/${CMAKE_MATCH_1} home)
  endif()
  if(NOT home MATCHES "id=\"${id}\"")
    message(FATAL_ERROR "${DRAWING} uses the sign '${id}', which is not defined.")
  endif()
endforeach()

string(REGEX MATCHALL "class=\"[^\"]*" classes "${drawing}")
string(REGEX REPLACE "class=\"| " ";" classes "${classes}")
list(REMOVE_ITEM classes "")
foreach(class IN LISTS classes)
  if(NOT palette MATCHES "\\.${class}[ ,{]")
    message(FATAL_ERROR "${DRAWING} uses the class '${class}', which palette.css lacks.")
  endif()
endforeach()

# Lossless, and the pictures take much less room in the executable.
execute_process(COMMAND ${OPTIPNG} -quiet -strip all ${PICTURE} COMMAND_ERROR_IS_FATAL ANY)
