list(APPEND KT_UI_SOURCES
    ui/customers/desensayfasi.h ui/customers/desensayfasi.cpp
    ui/customers/formcari.h ui/customers/formcari.cpp
    ui/customers/formpara.h ui/customers/formpara.cpp
    ui/customers/musform.h ui/customers/musform.cpp
    ui/customers/musterisayfasi.h ui/customers/musterisayfasi.cpp
    ui/customers/sayfaparcalari.h ui/customers/sayfaparcalari.cpp
)
