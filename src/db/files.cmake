list(APPEND KT_CORE_SOURCES
    db/kayitisareti.h db/kayitisareti.cpp
)
