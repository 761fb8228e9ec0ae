list(APPEND KT_CORE_SOURCES
    station/etiketyazici.h station/etiketyazici.cpp
    station/etikettekrari.h station/etikettekrari.cpp
    station/giriskurallari.h station/giriskurallari.cpp
    station/gunluktopmodeli.h station/gunluktopmodeli.cpp
    station/istasyonayarlari.h station/istasyonayarlari.cpp
    station/istasyondeposu.h station/istasyondeposu.cpp
    station/makinaistasyonu.h station/makinaistasyonu.cpp
    station/metrekurali.h station/metrekurali.cpp
    station/topbarkodu.h station/topbarkodu.cpp
    station/topnumaralayici.h station/topnumaralayici.cpp
    station/yazdirislemi.h station/yazdirislemi.cpp
)
list(APPEND KT_UI_SOURCES
    station/ellegirisdlg.h station/ellegirisdlg.cpp
    station/formmakina.h station/formmakina.cpp
    station/makinakutulari.h station/makinakutulari.cpp
    station/metdlg.h
    station/tartidlg.h
    station/sonetiketpaneli.h station/sonetiketpaneli.cpp
    station/topgecmisipaneli.h station/topgecmisipaneli.cpp
)
