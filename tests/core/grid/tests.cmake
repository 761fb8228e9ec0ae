kt_add_test(NAME test_izgara SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_izgara.cpp)
