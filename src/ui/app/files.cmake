list(APPEND KT_UI_SOURCES
    ui/app/tasiyicipencere.h ui/app/tasiyicipencere.cpp
    ui/app/anapencere.h ui/app/anapencere.cpp
    ui/app/ilkkullanicipenceresi.h ui/app/ilkkullanicipenceresi.cpp
    ui/app/girisdenetleyici.h ui/app/girisdenetleyici.cpp
    ui/app/uygulama.h ui/app/uygulama.cpp
    ui/app/yonetimbaglantisi.h ui/app/yonetimbaglantisi.cpp
)
