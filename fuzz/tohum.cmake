# The seed corpora of the fuzz targets, the fixture every fuzz test needs:
# our own generator's seeds, the program's animation files for the AVI reader
# and the tests' binary workbooks for the xls reader. Written afresh each run.
#   cmake -DTOHUM=fuzz_tohum -DAVI_YAP=avi-yap -DKORPUS=DIR -DXLS_KLASORU=DIR -P tohum.cmake
foreach(v TOHUM AVI_YAP KORPUS XLS_KLASORU)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "tohum.cmake: ${v} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE ${KORPUS})
execute_process(COMMAND ${TOHUM} ${KORPUS} RESULT_VARIABLE kod)
if(NOT kod STREQUAL "0")
  message(FATAL_ERROR "fuzz_tohum failed (${kod})")
endif()
foreach(ad dahadusuk komgerekyok ANM12)
  execute_process(COMMAND ${AVI_YAP} ${ad} ${KORPUS}/avi/${ad}.avi RESULT_VARIABLE kod)
  if(NOT kod STREQUAL "0")
    message(FATAL_ERROR "avi-yap ${ad} failed (${kod})")
  endif()
endforeach()
file(GLOB calisma_kitaplari ${XLS_KLASORU}/*.xls)
file(COPY ${calisma_kitaplari} DESTINATION ${KORPUS}/xls)
