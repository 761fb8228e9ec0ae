list(APPEND KT_CORE_SOURCES
    devices/etiketciktiayari.h devices/etiketciktiayari.cpp
    devices/etiketdoldurucu.h devices/etiketdoldurucu.cpp
    devices/etiketsablonu.h devices/etiketsablonu.cpp
    devices/etiketonizleyici.h devices/etiketonizleyici.cpp
    devices/etiketornegi.h devices/etiketornegi.cpp
    devices/etikettuvali.h devices/etikettuvali.cpp
    devices/zplcizici.h devices/zplcizici.cpp
    devices/eplcizici.h devices/eplcizici.cpp
    devices/kod128.h devices/kod128.cpp
    devices/kod39.h devices/kod39.cpp
    devices/ean13.h devices/ean13.cpp
    devices/qrkod.h devices/qrkod.cpp
)
list(APPEND KT_UI_SOURCES
    devices/formea.h devices/formea.cpp
)
list(APPEND KT_CORE_SOURCES
    devices/cupsyazici.h devices/cupsyazici.cpp
    devices/istasyonportlari.h devices/istasyonportlari.cpp
    devices/lptcihazi.h devices/lptcihazi.cpp
    devices/metrecozucu.h devices/metrecozucu.cpp
    devices/metresayaci.h devices/metresayaci.cpp
    devices/seriport.h devices/seriport.cpp
    devices/tpzpl.h devices/tpzpl.cpp
)
