kt_add_test(NAME test_formea UI SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_formea.cpp)
