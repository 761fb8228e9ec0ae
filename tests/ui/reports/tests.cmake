kt_add_test(NAME test_sevk_rapor_ekranlari UI SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_sevk_rapor_ekranlari.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_top_sorgu_ekrani.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_uretim_raporu_ekrani.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../../core/reports/yerelsmtp.cpp)
