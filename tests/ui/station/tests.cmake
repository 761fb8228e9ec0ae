kt_add_test(NAME test_makinaekrani UI COST 20 SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_makinaekrani.cpp ${CMAKE_CURRENT_LIST_DIR}/../../core/devices/ptycifti.cpp)
add_dependencies(test_makinaekrani sevk_kayitci)
