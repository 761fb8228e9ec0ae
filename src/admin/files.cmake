list(APPEND KT_CORE_SOURCES
    admin/kullanicideposu.h admin/kullanicideposu.cpp
    admin/kullanicimodeli.h admin/kullanicimodeli.cpp
)
list(APPEND KT_UI_SOURCES
    admin/formsdegis.h admin/formsdegis.cpp
    admin/formsifre.h admin/formsifre.cpp
    admin/formydegis.h admin/formydegis.cpp
    admin/kullanicisayfasi.h admin/kullanicisayfasi.cpp
)
