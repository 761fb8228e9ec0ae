kt_add_test(NAME test_veritabani SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_veritabani.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_sema.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_indeksler.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_kayitisareti.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_kayitdene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_udldosyasi.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_sqlserver_betigi.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cppsozcuk.h
    ${CMAKE_CURRENT_LIST_DIR}/cppsozcuk.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kaynaksql.h
    ${CMAKE_CURRENT_LIST_DIR}/kaynaksql.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sqldenetimi.h
    ${CMAKE_CURRENT_LIST_DIR}/sqldenetimi.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sqlsozcuk.h
    ${CMAKE_CURRENT_LIST_DIR}/sqlsozcuk.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tablotanimlari.h
    ${CMAKE_CURRENT_LIST_DIR}/tablotanimlari.cpp)
