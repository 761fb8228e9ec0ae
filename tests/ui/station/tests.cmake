kt_add_test(NAME test_formmakina UI COST 20 SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_formmakina.cpp ${CMAKE_CURRENT_LIST_DIR}/../../core/devices/ptycifti.cpp)
add_dependencies(test_formmakina sevk_kayitci)
