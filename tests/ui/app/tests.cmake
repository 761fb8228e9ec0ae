kt_add_test(NAME test_anaform UI SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_anaform.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_form1_veritabani.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_giris_ekrani.cpp)
