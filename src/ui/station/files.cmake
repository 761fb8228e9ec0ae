list(APPEND KT_UI_SOURCES
    ui/station/ellegirisdlg.h ui/station/ellegirisdlg.cpp
    ui/station/formmakina.h ui/station/formmakina.cpp
    ui/station/makinakutulari.h ui/station/makinakutulari.cpp
    ui/station/metdlg.h
    ui/station/sonetiketpaneli.h ui/station/sonetiketpaneli.cpp
    ui/station/tartidlg.h
    ui/station/topgecmisipaneli.h ui/station/topgecmisipaneli.cpp
)
