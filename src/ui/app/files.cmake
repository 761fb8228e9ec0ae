list(APPEND KT_UI_SOURCES
    ui/app/anaekran.h ui/app/anaekran.cpp
    ui/app/form1.h ui/app/form1.cpp
    ui/app/formilkkullanici.h ui/app/formilkkullanici.cpp
    ui/app/girisdenetleyici.h ui/app/girisdenetleyici.cpp
    ui/app/uygulama.h ui/app/uygulama.cpp
    ui/app/yonetimbaglantisi.h ui/app/yonetimbaglantisi.cpp
)
