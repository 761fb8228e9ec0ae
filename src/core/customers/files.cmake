list(APPEND KT_CORE_SOURCES
    core/customers/caribakiyesi.h core/customers/caribakiyesi.cpp
    core/customers/carideposu.h core/customers/carideposu.cpp
    core/customers/caripara.h core/customers/caripara.cpp
    core/customers/caripdfyazici.h core/customers/caripdfyazici.cpp
    core/customers/carisatiri.h
    core/customers/caritablomodeli.h core/customers/caritablomodeli.cpp
    core/customers/desentablomodeli.h core/customers/desentablomodeli.cpp
    core/customers/musterideposu.h core/customers/musterideposu.cpp
    core/customers/musteridogrulama.h core/customers/musteridogrulama.cpp
    core/customers/musterikaydi.h
    core/customers/musteritablomodeli.h core/customers/musteritablomodeli.cpp
)
