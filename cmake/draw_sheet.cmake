# Lays the rendered pictures out on one sheet, each above the title of its drawing. Runs in the
# folder of the pictures: cmake -DRSVG_CONVERT=... -DDRAWINGS=a.svg;b.svg -DSHEET=x.png -P this-file
cmake_minimum_required(VERSION 3.25)

set(columns 6)
set(cell_width 229)
set(cell_height 241)

set(count 0)
foreach(drawing IN LISTS DRAWINGS)
  math(EXPR x "${count} % ${columns} * ${cell_width} + 10")
  math(EXPR y "${count} / ${columns} * ${cell_height} + 10")
  math(EXPR count "${count} + 1")
  cmake_path(GET drawing STEM name)
  file(READ ${drawing} text)
  string(REGEX MATCH "<title>(.*)</title>" title "${text}")
  string(APPEND cells "
    <g transform='translate(${x} ${y})'>
      <rect x='-1' y='-1' width='211' height='203' fill='#999'/>
      <image href='${name}.png' width='209' height='201'/>
      <text x='104' y='220'>${count}. ${CMAKE_MATCH_1}</text>
    </g>")
endforeach()

math(EXPR width "${columns} * ${cell_width}")
math(EXPR height "${y} + ${cell_height}")
file(WRITE sheet.svg "<svg xmlns='http://www.w3.org/2000/svg' width='${width}' height='${height}'
  font-family='Liberation Sans' font-size='14' text-anchor='middle'>${cells}</svg>")
execute_process(COMMAND ${RSVG_CONVERT} --background-color white --output ${SHEET} sheet.svg
                COMMAND_ERROR_IS_FATAL ANY)
