kt_add_test(NAME test_sifreozeti SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_sifreozeti.cpp)
