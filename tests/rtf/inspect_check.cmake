# tidemark-inspect rtf on the fixtures: it prints their runs, its --write output
# reads back to the same rows, a slice of a larger file reads like the file
# itself, and wrong calls exit 2 while unreadable input exits 1.
# Run as: cmake -DINSPECT=<tool> -DFIXTURES=<dir> -DWORK=<dir> -P inspect_check.cmake

function(inspect out_var expected_code)
  execute_process(COMMAND ${INSPECT} rtf ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE rows ERROR_QUIET)
  if(NOT code EQUAL expected_code)
    message(FATAL_ERROR "tidemark-inspect rtf ${ARGN}: exit ${code}, expected ${expected_code}")
  endif()
  set(${out_var} "${rows}" PARENT_SCOPE)
endfunction()

function(expect_row rows row)
  string(FIND "${rows}" "${row}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing row: ${row}\nin:\n${rows}")
  endif()
endfunction()

file(MAKE_DIRECTORY ${WORK})
set(header "para\talign\tfirst_px\tleft_px\tbullet\tbold\titalic\tunderline\tfont\thalfpoints\tcolour\ttext")

foreach(fixture richedit wordprocessor)
  inspect(rows 0 ${FIXTURES}/${fixture}.rtf --write ${WORK}/${fixture}-written.rtf)
  inspect(rows_back 0 ${WORK}/${fixture}-written.rtf)
  if(NOT rows STREQUAL rows_back)
    message(FATAL_ERROR "${fixture}: the written notes read differently:\n${rows}\n---\n${rows_back}")
  endif()
  expect_row("${rows}" "${header}")
  set(rows_${fixture} "${rows}")
endforeach()

expect_row("${rows_richedit}" "1\tcentre\t0\t0\t0\t0\t0\t0\tArial\t28\t#ff0000\tCentred red heading")
expect_row("${rows_richedit}" "3\tleft\t-24\t48\t1\t0\t0\t0\tArial\t20\tauto\tFirst pebble")
expect_row("${rows_richedit}" "6\tleft\t32\t0\t0\t0\t0\t0\tArial\t20\tauto\tTab\\there\\nnext line")
expect_row("${rows_wordprocessor}" "0\tjustify\t0\t0\t0\t0\t0\t1\tCalibri\t22\t#0000ff\tthe river page")
expect_row("${rows_wordprocessor}" "3\tleft\t-24\t48\t0\t0\t0\t0\tCalibri\t22\tauto\t1.\\tMeasure the a axis")

# The notes as they lie inside a larger file.
file(READ ${FIXTURES}/richedit.rtf notes HEX)
string(LENGTH "${notes}" hex_length)
math(EXPR length "${hex_length} / 2")
file(WRITE ${WORK}/before.bin "0123456789")
file(WRITE ${WORK}/after.bin "trailing bytes")
execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${WORK}/before.bin ${FIXTURES}/richedit.rtf ${WORK}/after.bin
                OUTPUT_FILE ${WORK}/embedded.bin)
inspect(rows_slice 0 ${WORK}/embedded.bin --offset 10 --length ${length})
if(NOT rows_slice STREQUAL rows_richedit)
  message(FATAL_ERROR "the slice reads differently:\n${rows_slice}")
endif()

inspect(ignored 2)
inspect(ignored 2 ${FIXTURES}/richedit.rtf --colour red)
inspect(ignored 2 ${FIXTURES}/richedit.rtf --offset)
inspect(ignored 1 ${WORK}/no-such-file.rtf)
inspect(ignored 1 ${WORK}/embedded.bin --offset 10 --length 100000)
