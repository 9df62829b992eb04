# cmake -DPROGRAM=FILE -DLIMIT=BYTES -P program_size.cmake: fails when the
# program is larger than LIMIT bytes, saying by how much.
file(SIZE ${PROGRAM} size)
if(size GREATER LIMIT)
  math(EXPR over "${size} - ${LIMIT}")
  message(FATAL_ERROR "${PROGRAM} is ${size} bytes, ${over} over the ${LIMIT} allowed")
endif()
message(STATUS "${PROGRAM}: ${size} bytes, within ${LIMIT}")
