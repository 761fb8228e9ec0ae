list(APPEND KT_CORE_SOURCES
    core/shipment/barkodgirisi.h core/shipment/barkodgirisi.cpp
    core/shipment/desengruplari.h core/shipment/desengruplari.cpp
    core/shipment/genelliste.h core/shipment/genelliste.cpp
    core/shipment/genellistemodeli.h core/shipment/genellistemodeli.cpp
    core/shipment/kuponkurali.h core/shipment/kuponkurali.cpp
    core/shipment/mmkalem.h core/shipment/mmkalem.cpp
    core/shipment/sayfalirapor.h core/shipment/sayfalirapor.cpp
    core/shipment/sevkarsivi.h core/shipment/sevkarsivi.cpp
    core/shipment/sevkdeposu.h core/shipment/sevkdeposu.cpp
    core/shipment/sevkkaydi.h core/shipment/sevkkaydi.cpp
    core/shipment/sevklistesi.h core/shipment/sevklistesi.cpp
    core/shipment/sevkoturumu.h core/shipment/sevkoturumu.cpp
    core/shipment/sevksayaclari.h core/shipment/sevksayaclari.cpp
    core/shipment/sevktopu.h
    core/shipment/standartceki.h core/shipment/standartceki.cpp
    core/shipment/desenlicekilistesi.h core/shipment/desenlicekilistesi.cpp
    core/shipment/standartcekilistesi.h core/shipment/standartcekilistesi.cpp
    core/shipment/topekleyici.h core/shipment/topekleyici.cpp
)
