list(APPEND KT_UI_SOURCES
    ui/station/ellegirisdlg.h ui/station/ellegirisdlg.cpp
    ui/station/makinaekrani.h ui/station/makinaekrani.cpp
    ui/station/makinakutulari.h ui/station/makinakutulari.cpp
    ui/station/metregirispenceresi.h
    ui/station/sonetiketpaneli.h ui/station/sonetiketpaneli.cpp
    ui/station/tartigirispenceresi.h
    ui/station/topgecmisipaneli.h ui/station/topgecmisipaneli.cpp
)
