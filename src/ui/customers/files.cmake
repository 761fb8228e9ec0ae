list(APPEND KT_UI_SOURCES
    ui/customers/desensayfasi.h ui/customers/desensayfasi.cpp
    ui/customers/cariekrani.h ui/customers/cariekrani.cpp
    ui/customers/nakithareketipenceresi.h ui/customers/nakithareketipenceresi.cpp
    ui/customers/musteriekrani.h ui/customers/musteriekrani.cpp
    ui/customers/musterisayfasi.h ui/customers/musterisayfasi.cpp
    ui/customers/sayfaparcalari.h ui/customers/sayfaparcalari.cpp
)
