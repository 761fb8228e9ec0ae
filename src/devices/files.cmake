list(APPEND KT_CORE_SOURCES
    devices/etiketciktiayari.h devices/etiketciktiayari.cpp
    devices/etiketdoldurucu.h devices/etiketdoldurucu.cpp
    devices/etiketsablonu.h devices/etiketsablonu.cpp
)
list(APPEND KT_UI_SOURCES
    devices/formea.h devices/formea.cpp
)
