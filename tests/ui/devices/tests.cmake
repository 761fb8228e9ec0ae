kt_add_test(NAME test_etiketayarekrani UI SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_etiketayarekrani.cpp)
