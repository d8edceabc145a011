# A MinGW build's programs and modules call the math routines of winapi/math instead of the C
# library's x87 ones: the linker renames every call of each routine (--wrap), and the library that
# answers is linked into everything defined after this point. Both the native build's C library
# and these round (nearly always) to the double nearest the true value, so the two builds compute
# alike; the ones these do not cover fall through to MinGW's.
add_subdirectory(${PROJECT_SOURCE_DIR}/winapi/math ${CMAKE_BINARY_DIR}/winapi/math)
foreach(routine sin cos sincos atan2 asin exp pow)
  add_link_options(LINKER:--wrap=${routine})
endforeach()
link_libraries(mingw_math)
