list(APPEND KT_CORE_SOURCES
    core/station/bekleyentopkuyrugu.h core/station/bekleyentopkuyrugu.cpp
    core/station/etikettasmasi.h core/station/etikettasmasi.cpp
    core/station/etikettekrari.h core/station/etikettekrari.cpp
    core/station/etiketsiztoplar.h core/station/etiketsiztoplar.cpp
    core/station/etiketyazici.h core/station/etiketyazici.cpp
    core/station/giriskurallari.h core/station/giriskurallari.cpp
    core/station/gunluktopmodeli.h core/station/gunluktopmodeli.cpp
    core/station/istasyonayarlari.h core/station/istasyonayarlari.cpp
    core/station/istasyondeposu.h core/station/istasyondeposu.cpp
    core/station/makinaistasyonu.h core/station/makinaistasyonu.cpp
    core/station/metrekurali.h core/station/metrekurali.cpp
    core/station/topbarkodu.h core/station/topbarkodu.cpp
    core/station/topnumaralayici.h core/station/topnumaralayici.cpp
    core/station/uretimgunlugu.h core/station/uretimgunlugu.cpp
    core/station/yazdirislemi.h core/station/yazdirislemi.cpp
)
