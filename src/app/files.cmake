list(APPEND KT_CORE_SOURCES
    app/agdurumu.h app/agdurumu.cpp
    app/baslangic.h app/baslangic.cpp
    app/dagitimdosyalari.h app/dagitimdosyalari.cpp
    app/durummetinleri.h app/durummetinleri.cpp
    app/girisyoneticisi.h app/girisyoneticisi.cpp
    app/gunlukyedek.h app/gunlukyedek.cpp
    app/hataisleyici.h app/hataisleyici.cpp
    app/programacilisi.h app/programacilisi.cpp
    app/surumdenetimi.h app/surumdenetimi.cpp
    app/tekornek.h app/tekornek.cpp
    app/veritabaniacici.h app/veritabaniacici.cpp
)
list(APPEND KT_UI_SOURCES
    app/anaekran.h app/anaekran.cpp
    app/form1.h app/form1.cpp
    app/formilkkullanici.h app/formilkkullanici.cpp
    app/girisdenetleyici.h app/girisdenetleyici.cpp
    app/okdlg.h app/okdlg.cpp
    app/uygulama.h app/uygulama.cpp
    app/yonetimbaglantisi.h app/yonetimbaglantisi.cpp
)
