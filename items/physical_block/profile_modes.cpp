// The physical block's static revision, tag, strategy, alert key, modes,
// alarm summary and software and hardware revisions.
#include "items/common/Attributes.h"
#include "items/physical_block/Functions.h"
#include "items/physical_block/profile_texts.h"

namespace {

constexpr const char* kRemoteCascade =
    "Remote Cascade (RCAS)  |de|Fernkaskade  |fr|Cascade déportée  |it|Cascata remota  |es|Cascada remota ";
constexpr const char* kAuto = "AUTO";
constexpr const char* kManual = "MAN";
constexpr const char* kLocalOverride =
    "Local Override (LO)  |de|Lokale Überlagerung  |fr|Commande de hevauchement locale prioritaire  "
    "|it|Comando locale (il comando locale ha priorità sul comando automatico)  |es|Superposición local";
constexpr const char* kOutOfService =
    "Out of Service (O/S)  |de|Außer Betrieb  |fr|Hors service  |it|Fuori servizio  |es|Fuera de servicio";

// Mode bits of the profile; the value of a mode is its bit.
constexpr int32_t kModeRemoteCascade = 2;
constexpr int32_t kModeAuto = 8;
constexpr int32_t kModeManual = 16;
constexpr int32_t kModeLocalOverride = 32;
constexpr int32_t kModeOutOfService = 128;

// A single mode (target, actual, normal): one of the mode values, default AUTO.
CVariableAttributes& singleMode(CVariableAttributes& v) {
    return v.enumType(1, 0).defaultValue(kModeAuto)
        .enumerator(kModeRemoteCascade, kRemoteCascade)
        .enumerator(kModeAuto, kAuto)
        .enumerator(kModeManual, kManual)
        .enumerator(kModeLocalOverride, kLocalOverride)
        .enumerator(kModeOutOfService, kOutOfService);
}

// An alarm summary field: 16 bits, of which only the parameter-change bit is used.
CVariableAttributes& alarmSum(CVariableAttributes& v) {
    return v.bitEnumType(2, 0).defaultValue(0)
        .bitEnumerator(0, "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma")
        .bitEnumerator(0x8000, "Parameter modification  |de|Parametersatz-Änderung  "
                               "|fr|Modification du jeu de paramètres  "
                               "|it|Modifica set di parametri  |es|Modificación de los parámetros");
}

}  // namespace

CDDObject* attr_phys_st_rev(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Static Revision No.  |de|Statische Rev.-Nr.  |fr|N° de révision statique  |it|N° di revisione statica  "
               "|es|Revisión estática n°")
        .help("The revision level of the static data associated with the block.   The Static Revision No. is "
              "changed by the device each time data are   written to the static parameter.  "
              "|de|Revisionsstand der statischen Daten des Blocks. Die statische Revisionsnummer wird vom Gerät bei "
              "jedem Schreiben eines statischen Parameters geändert.  "
              "|fr|Niveau de révision des données statiques du bloc. Le numéro de révision statique est modifié par "
              "l'appareil à chaque écriture d'un paramètre statique.  "
              "|it|Livello di revisione dei dati statici del blocco. Il numero di revisione statica viene modificato "
              "dall'apparecchio ad ogni scrittura di un parametro statico.  "
              "|es|Nivel de revisión de los datos estáticos del bloque. El aparato modifica el número de revisión "
              "estática cada vez que se escribe un parámetro estático.")
        .classFlags({14})
        .unsignedType(2, kNoRange).defaultValue(0)
        .readOnly().done();
}

CDDObject* attr_phys_tag_desc(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("TAG  |fr|Repère de l'appareil  |it|TAG  |es|TAG")
        .help("Text; can be used in any way. A recommended use is as a unique label   for a field device in the "
              "plant.  "
              "|de|Text, beliebig verwendbar. Empfohlen ist die Verwendung als eindeutige Bezeichnung eines "
              "Feldgeräts in der Anlage.  "
              "|fr|Texte librement utilisable. Il est recommandé de l'utiliser comme désignation univoque d'un "
              "appareil de terrain dans l'installation.  "
              "|it|Testo liberamente utilizzabile. Si consiglia di utilizzarlo come denominazione univoca di un "
              "apparecchio da campo nell'impianto.  "
              "|es|Texto de uso libre. Se recomienda utilizarlo como designación unívoca de un aparato de campo en "
              "la instalación.")
        .classFlags({14})
        .stringType(32)
        .readWrite().done();
}

CDDObject* attr_phys_strategy(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Strategy  |de|Strategie  |fr|Stratégie  |it|Strategia  |es|Estrategia")
        .help("The strategy field can be used to help group blocks. These data are   not checked or processed by "
              "the block.  "
              "|de|Das Feld Strategie dient zur Gruppierung von Blöcken. Diese Daten werden vom Block weder "
              "geprüft noch verarbeitet.  "
              "|fr|Le champ Stratégie permet de regrouper des blocs. Ces données ne sont ni vérifiées ni traitées "
              "par le bloc.  "
              "|it|Il campo Strategia serve a raggruppare i blocchi. Questi dati non vengono né controllati né "
              "elaborati dal blocco.  "
              "|es|El campo Estrategia sirve para agrupar bloques. El bloque no comprueba ni procesa estos datos.")
        .classFlags({14})
        .unsignedType(2, kNoRange).defaultValue(0)
        .readWrite().done();
}

// The help's 0 - 255 is the range of the single byte; no range is put.
CDDObject* attr_phys_alert_key(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Alert Key  |de|Alarmschlüssel  |fr|Clé d'alarme  |it|Chiave di allarme  |es|Clave de alarma")
        .help("The alert parameter (0 - 255) has a user-assigned value which may   be used in sorting alarms or "
              "events generated by a block.  "
              "|de|Der Alarmschlüssel (0 - 255) enthält einen vom Anwender vergebenen Wert, mit dem die Alarme und "
              "Ereignisse eines Blocks sortiert werden können.  "
              "|fr|La clé d'alarme (0 - 255) contient une valeur attribuée par l'utilisateur, qui permet de trier "
              "les alarmes ou événements générés par un bloc.  "
              "|it|La chiave di allarme (0 - 255) contiene un valore assegnato dall'utente, utilizzabile per "
              "ordinare gli allarmi o gli eventi generati da un blocco.  "
              "|es|La clave de alarma (0 - 255) contiene un valor asignado por el usuario que permite ordenar las "
              "alarmas o los eventos generados por un bloque.")
        .classFlags({14})
        .unsignedType(1, kNoRange).defaultValue(0)
        .readWrite().done();
}

// The only writable mode.
CDDObject* attr_phys_target_mode(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Target Mode  |de|Zielmodus  |fr|Mode cible  |it|Modo di destinazione  |es|Modo de destino")
        .help("Defines the target mode of the block.  |de|Einstellbarer Modus für den Block.  "
              "|fr|Mode pouvant être défini pour un bloc.  |it|Modo operativo per il blocco.  "
              "|es|Modos de destino: Modo ajustable para el bloque.")
        .classFlags({14});
    return singleMode(v).readWrite().done();
}

CDDObject* attr_phys_actual_mode(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Actual Mode  |de|Aktueller Modus  |fr|Mode actuel  |it|Modo attuale  |es|Modo actual")
        .help("The actual mode attribute reflects the mode of operation it is able   to achieve. Comparison of the "
              "actual with the target indicates whether   the target was achieved. The actual mode is set by the "
              "block.  "
              "|de|Der aktuelle Modus zeigt den Betriebsmodus, den der Block erreichen kann. Der Vergleich mit dem "
              "Zielmodus zeigt, ob dieser erreicht wurde. Der aktuelle Modus wird vom Block gesetzt.  "
              "|fr|Le mode actuel indique le mode de fonctionnement que le bloc peut atteindre. La comparaison avec "
              "le mode cible indique si celui-ci a été atteint. Le mode actuel est défini par le bloc.  "
              "|it|Il modo attuale indica il modo operativo che il blocco è in grado di raggiungere. Il confronto "
              "con il modo di destinazione indica se questo è stato raggiunto. Il modo attuale viene impostato dal "
              "blocco.  "
              "|es|El modo actual indica el modo de funcionamiento que el bloque puede alcanzar. La comparación con "
              "el modo de destino indica si éste se ha alcanzado. El modo actual lo fija el bloque.")
        .classFlags({9, 14});
    return singleMode(v).readOnly().done();
}

// The set of modes the block allows, one bit per mode.
CDDObject* attr_phys_permitted_mode(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Permitted Mode  |de|Erlaubter Modus  |fr|Mode autorisé  |it|Modo permesso  |es|Modo permitido")
        .help("The permitted mode attribute is the part of the mode parameter that   indicates what mode of "
              "operation is allowed for the block.  "
              "|de|Der erlaubte Modus ist der Teil des Modusparameters, der angibt, welche Betriebsmodi für den "
              "Block zulässig sind.  "
              "|fr|Le mode autorisé est la partie du paramètre de mode qui indique les modes de fonctionnement "
              "admis pour le bloc.  "
              "|it|Il modo permesso è la parte del parametro di modo che indica i modi operativi consentiti per il "
              "blocco.  "
              "|es|El modo permitido es la parte del parámetro de modo que indica los modos de funcionamiento "
              "admitidos para el bloque.")
        .classFlags({14})
        .bitEnumType(1, 0).defaultValue(kModeAuto)
        .bitEnumerator(kModeRemoteCascade, kRemoteCascade)
        .bitEnumerator(kModeAuto, kAuto)
        .bitEnumerator(kModeManual, kManual)
        .bitEnumerator(kModeLocalOverride, kLocalOverride)
        .bitEnumerator(kModeOutOfService, kOutOfService)
        .readOnly().done();
}

CDDObject* attr_phys_normal_mode(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Normal Mode  |de|Normalmodus  |fr|Mode normal  |it|Modo normale  |es|Modo normal")
        .help("To help an operator select the normal mode of operation from those   available, a normal mode "
              "attribute is provided in the mode parameter.   This attribute may be used by a human interface "
              "application to help   guide the operator in setting the operation mode of a block. The   normal "
              "mode is the desired operating mode of the block.  "
              "|de|Der Normalmodus ist der gewünschte Betriebsmodus des Blocks; eine Bedienoberfläche kann ihn "
              "nutzen, um den Bediener bei der Wahl des Betriebsmodus zu unterstützen.  "
              "|fr|Le mode normal est le mode de fonctionnement souhaité du bloc ; une interface utilisateur peut "
              "s'en servir pour guider l'opérateur dans le choix du mode de fonctionnement.  "
              "|it|Il modo normale è il modo operativo desiderato del blocco; un'interfaccia utente può utilizzarlo "
              "per guidare l'operatore nella scelta del modo operativo.  "
              "|es|El modo normal es el modo de funcionamiento deseado del bloque; una interfaz de usuario puede "
              "utilizarlo para guiar al operador en la selección del modo de funcionamiento.")
        .classFlags({14});
    return singleMode(v).readOnly().done();
}

CDDObject* attr_phys_current_state_alarm_sum(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Current State Alarm Sum  |de|Aktueller Summenalarm  |fr|Etat actuel de l'alarme groupée  "
            "|it|Allarme cumulativo attuale  |es|Alarma agrupada actual")
        .help("The alarm sum of the current alarm state.  |de|Summenalarm für Alarmstatus AKTUELL.  "
              "|fr|Alarme groupée pour l'état d'alarme ACTUEL  |it|Allarme cumulativo per lo stato di allarme "
              "ATTUALE  |es|La alarma agrupada para el status de alarma ACTUAL.")
        .classFlags({9, 14});
    return alarmSum(v).readOnly().done();
}

CDDObject* attr_phys_unacknowledged_state_alarm_sum(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Unacknowledged State Alarm Sum  |de|Unquittierter Summenalarm  |fr|Alarme groupée non acquittée  "
            "|it|Allarme cumulativo non confermato  |es|Alarma agrupada sin confirmar")
        .help("The alarm sum of the unacknowledged alarm state.  |de|Summenalarm für Alarmstatus UNQUITTIERT.  "
              "|fr|Alarme groupée pour l'état d'alarme NON ACQUITTE.  |it|Allarme cumulativo per stato di allarme "
              "NON CONFERMATO.  |es|Alarma agrupada para el status IGNORADO.")
        .classFlags({9, 14});
    return alarmSum(v).readOnly().done();
}

CDDObject* attr_phys_unreported_state_alarm_sum(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Unreported State Alarm Sum  |de|Ungemeldeter Summenalarm  |fr|Alarme groupée non signalée  "
            "|it|Allarme cumulativo non segnalato  |es|Alarma agrupada no declarada")
        .help("The alarm sum of the unreported alarm state.  |de|Summenalarm für Alarmstatus UNGEMELDET.  "
              "|fr|Alarme groupée pour l'état d'alarme NON SIGNALE.  |it|Allarme cumulativo per stato di allarme "
              "NON SEGNALATO  |es|Alarma agrupada para el status de alarma NO DECLARADA.")
        .classFlags({9, 14});
    return alarmSum(v).readOnly().done();
}

CDDObject* attr_phys_disabled_state_alarm_sum(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    v.label("Disabled State Alarm Sum  |de|Deaktivierter Summenalarm  |fr|Alarme groupée désactivée  "
            "|it|Allarme cumulativo disattivato  |es|Alarma agrupada desactivada")
        .help("The alarm sum of the disabled alarm state.  |de|Summenalarm für Alarmstatus DEAKTIVIERT.  "
              "|fr|Somme d'alarme pour l'état d'alarme DESACTIVE  |it|Allarme cumulativo per stato di allarme "
              "DISATTIVATO.  |es|Alarma agrupada para el status de alarma DESACTIVADA.")
        .classFlags({9, 14});
    return alarmSum(v).readOnly().done();
}

// After every read the host derives phys_software_rev_integer from the text.
CDDObject* attr_phys_software_rev(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label(kSoftwareRevisionLabel)
        .help("This revision corresponds to the software or firmware that is embedded   in the Field Device.  "
              "|de|Diese Revision entspricht der im Feldgerät eingebetteten Software oder Firmware.  "
              "|fr|Cette révision correspond au logiciel ou au micrologiciel intégré dans l'appareil de terrain.  "
              "|it|Questa versione corrisponde al software o al firmware integrato nell'apparecchio da campo.  "
              "|es|Esta revisión corresponde al software o firmware integrado en el aparato de campo.")
        .classFlags({14})
        .stringType(16).defaultValue("1")
        .readOnly()
        .actions(ActionKind::PostRead, {ID_convertphys_software_rev2integer})
        .done();
}

CDDObject* attr_phys_hardware_rev(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Hardware Revision  |de|Hardware-Revision  |fr|Révision matériel  |it|Versione hardware  "
               "|es|Revisión de hardware")
        .help("Revision that corresponds to the electronics hardware of the Field Device.  "
              "|de|Revision der Elektronik-Hardware des Feldgeräts.  "
              "|fr|Révision correspondant au matériel électronique de l'appareil de terrain.  "
              "|it|Versione corrispondente all'hardware elettronico dell'apparecchio da campo.  "
              "|es|Revisión correspondiente al hardware electrónico del aparato de campo.")
        .classFlags({14})
        .stringType(16).defaultValue("1")
        .readOnly().done();
}
