// Device identity, diagnosis, write locking, factory reset and the PROFIBUS
// ident-number selection of the physical block.
#include "items/common/Attributes.h"
#include "items/physical_block/Functions.h"
#include "items/physical_block/profile_texts.h"

namespace {

// Describes one diagnosis bit for the bit-enum variables in this file.
struct DiagnosisBit {
    // Holds a single bit of the 32-bit diagnosis value. No two entries share a bit.
    uint32_t mask;
    // The name shown for the bit, with language variants after "|de|", "|fr|", "|it|" and "|es|".
    const char* description;
    // Extra help for the bit. It is an empty string for most entries and holds longer or repeated
    // text for a few.
    const char* help;
};

// The diagnosis bits of the profile: the most significant byte from its lowest
// bit up, then the second byte, then the highest bit of the least significant byte.
constexpr DiagnosisBit diagnosisBitTable[] = {
    {0x01000000u, "Hardware failure electronics.  |de|Hardware-Fehler Elektronik.  "
                  "|fr|Erreur du matériel, électronique  |it|Errore elettronica hardware.  "
                  "|es|Error electrónica del hardware.", ""},
    {0x02000000u, "Hardware failure mechanics.  |de|Hardware-Fehler Mechanik.  |fr|Erreur du matériel, mécanique  "
                  "|it|Errore meccanica hardware.   |es|Error mecánica del hardware.", ""},
    {0x04000000u, "Motor temperature too high.  |de|Motortemperatur zu hoch.  |fr|Température moteur trop élevée  "
                  "|it|Temperatura motore troppo elevata.  |es|Temperatura excesiva del motor.", ""},
    {0x08000000u, "Electronics temperature too high.  |de|Elektroniktemperatur zu hoch.  "
                  "|fr|Température électronique trop élevée  |it|Temperatura della parte elettronica troppo elevata.  "
                  "|es|Temperatura excesiva del sistema electrónico.", ""},
    {0x10000000u, "Memory checksum error.  |de|Speicher Prüfsummenfehler.  |fr|Erreur de total de contrôle mémoire.  "
                  "|it|Errore cumulativo del controllo della memoria.  |es|Error de suma de control de la memoria.", ""},
    {0x20000000u, "Failure in measurement.  |de|Fehler in Meßwerterfassung.  |fr|Erreur de mesure  "
                  "|it|Errore di acquisizione valori di misura.  |es|Error de medición.", "  |es|Error de medición. "},
    {0x40000000u, "Device not initialized.  |de|Gerät nicht initialisiert.  |fr|Appareil non initialisé  "
                  "|it|Apparecchio non inizializzato.  |es|Aparato no inicializado.", ""},
    {0x80000000u, "Selfcalibration failed.  |de|Selbstabgleich fehlerhaft.  |fr|Autocalibrage erroné  "
                  "|it|Autocompensazione errata.  |es|Error en la autocompensación. ", "  |it|Autocompensazione errata.  |es|Error en la autocompensación."},
    {0x00010000u, "Zero point error (limit position).  |de|Nullpunktfehler (Endlage).  "
                  "|fr|Erreur de point zéro (fin de course)  |it|Errore punto zero (finecorsa).  "
                  "|es|Error límite punto cero (posición final).", ""},
    {0x00020000u, "Power supply failed.  |de|Keine Hilfsenergie.  |fr|Pas d'énergie auxiliaire  "
                  "|it|Nessuna energia ausiliaria.  |es|Fallo en la fuente de energía.", ""},
    {0x00040000u, "Configuration not valid.  |de|Konfiguration ungültig.  |fr|Configuration non valide  "
                  "|it|Configurazione non valida.  |es|Configuración no válida.", "  |es|Configuración no válida. "},
    {0x00080000u, "New start-up (warm startup) carried out.  |de|Wiederanlauf (Warmstart) ausgeführt.  "
                  "|fr|Redémarrage (à chaud) effectué  |it|Riavviamento (avviamento a caldo) eseguito.  "
                  "|es|Ejecutado reinicio (arranque en caliente) ", "  |es|Ejecutado reinicio (arranque en caliente)"},
    {0x00100000u, "Restart (cold startup) carried out.  |de|Neuanlauf (Kaltstart) ausgeführt.  "
                  "|fr|Redémarrage (à froid) effectué  |it|Nuovo avviamento (avviamento a freddo) eseguito.  "
                  "|es|Ejecutado reinicio (arranque en frío)", ""},
    {0x00200000u, "Maintenance required.  |de|Wartung erforderlich.  |fr|Maintenance nécessaire  "
                  "|it|Manutenzione necessaria.  |es|Requiere mantenimiento.", ""},
    {0x00400000u, "Characterization invalid.  |de|Kennlinie ungültig.  |fr|Caractéristique non valide  "
                  "|it|Curva caratteristica non valida.  |es|Curva característica no válida. ", ""},
    {0x00800000u, "Ident Number Violation.  |de|Verletzung der Identnummer.  |fr|Violation du numéro d'identification  |it|Violazione del numero ID.  |es|Violación del n° de identificación.", "Ident Number Violation: Message during cyclical operation, if the   ident number is changed acyclicly.  "
                                                                                                                                                                                                "|de|Identnummer Verletzung: Meldung beim zyklischen Betrieb, wenn die   Identnummer azyklisch geändert wurde.  "
                                                                                                                                                                                                "|fr|Violation du numéro d'identification : message en fonctionnement   cyclique  si le numéro d'identification acyclique a été modifié.   "
                                                                                                                                                                                                "|it|Violazione del numero ID: segnalazione con funzionamento ciclico,   se il numero ID è stato modificato con un comando aciclico.  "
                                                                                                                                                                                                "|es|Violación del n° de identificación: Mensaje que aparece en funcionamiento   cíclico cuando el n° de identificación cambia acíclicamente."},
    {0x00000080u, "More information available.  |de|Weitere Informationen verfügbar.  "
                  "|fr|Informations supplémentaires disponibles  |it|Ulteriori informazioni disponibili.  "
                  "|es|Más información disponible.", ""},
};

// The highest bit of the 32-bit diagnosis, as the library's signed long.
constexpr DDLong kHighestDiagnosisBit = static_cast<DDLong>(0x80000000u);

// Appends every table entry as a bit enumerator, in table order, and returns the same reference so
// the caller can go on chaining. Both the diagnosis and the diagnosis mask call it, so a change to
// the table changes both lists.
CVariableAttributes& diagnosisBits(CVariableAttributes& v) {
    for (const DiagnosisBit& bit : diagnosisBitTable) {
        // Casts the unsigned mask to the library's DDLong. For 0x80000000 this is the same
        // conversion as kHighestDiagnosisBit.
        v.bitEnumerator(static_cast<DDLong>(bit.mask), bit.description, bit.help);
    }
    return v;
}

// Shared by write locking and the hardware write protection. The number behind Off differs between
// the two: 4808 for write locking and 0 for the jumper.
constexpr const char* kOff = "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off";
// Carries no "|es|" variant, while kOff does.
constexpr const char* kOn = "On  |de|Ein  |fr|Activé  |it|Attivato";

}  // namespace

// A 16-character, read-only string whose default is the product name. Class flag 14 is set on
// every variable in this file. Only the diagnosis and the diagnosis extension add 9.
CDDObject* attr_phys_device_id(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Product designation  |de|Produktname  |fr|Nom de l'appareil  |it|Nome prodotto  "
               "|es|Nombre del aparato")
        .help("References the type of Field Device, usually an advertised model   number, that is unique to a "
              "single manufacturer.  "
              "|de|Bezeichnet den Typ des Feldgeräts, meist eine veröffentlichte Modellnummer, die für einen "
              "Hersteller eindeutig ist.  "
              "|fr|Désigne le type d'appareil de terrain, généralement une référence de modèle publiée, unique "
              "pour un constructeur.  "
              "|it|Indica il tipo di apparecchio da campo, di solito un numero di modello pubblicato, univoco per "
              "un costruttore.  "
              "|es|Designa el tipo de aparato de campo, normalmente un número de modelo publicado, único para un "
              "fabricante.")
        .classFlags({14})
        .stringType(16).defaultValue("TARVIX 47 PBUS")
        .readOnly().done();
}

// Unlike the product designation, this has no default value, so the host has no preset serial
// number to show.
CDDObject* attr_phys_device_ser_num(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Device Serial Num  |de|Geräte-Seriennummer  |fr|Numéro de série de l'appareil  "
               "|it|Numero di serie dell'apparecchio  |es|Número de serie del aparato")
        .help("Uniquely identifies the Field Device. Therefore, this variable cannot   be modified by the Host.  "
              "|de|Kennzeichnet das Feldgerät eindeutig. Daher kann dieser Wert vom Host nicht geändert werden.  "
              "|fr|Identifie l'appareil de terrain de façon univoque. C'est pourquoi cette valeur ne peut pas être "
              "modifiée par l'hôte.  "
              "|it|Identifica in modo univoco l'apparecchio da campo. Per questo motivo il valore non può essere "
              "modificato dall'host.  "
              "|es|Identifica el aparato de campo de forma unívoca. Por ello el host no puede modificar este valor.")
        .classFlags({14})
        .stringType(16)
        .readOnly().done();
}

// A 4-byte bit enum with default 0. Value 0 gets its own "Status OK" enumerator, and the 17 table
// bits follow it. For example, the value 0x01000080 has two listed bits set: hardware failure
// electronics and more information available.
CDDObject* attr_phys_diagnosis(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // Kept as a named local because the chain has to stop for the table loop in diagnosisBits and
    // then resume on the same object.
    CVariableAttributes v(calc, context, object);
    v.label("Diagnosis  |de|Diagnose  |fr|Diagnostic de l'appareil   |it|Stato del dispositivo  "
            "|es|Estado del aparato")
        .help("Detailed status information about the field device's operating condition.   Health of device "
              "(not process).  "
              "|de|Detaillierte Zustandsinformation über den Betriebszustand des Feldgeräts. Zustand des Geräts "
              "(nicht des Prozesses).  "
              "|fr|Informations d'état détaillées sur le fonctionnement de l'appareil de terrain. État de "
              "l'appareil (et non du process).  "
              "|it|Informazioni dettagliate sullo stato operativo dell'apparecchio da campo. Stato "
              "dell'apparecchio (non del processo).  "
              "|es|Información detallada sobre el estado de funcionamiento del aparato de campo. Estado del "
              "aparato (no del proceso).")
        .classFlags({9, 14})
        .bitEnumType(4, 0).defaultValue(0)
        .bitEnumerator(0, "Status OK  |de|Zustand OK  |fr|Etat OK  |it|Stato OK.  |es|Estado OK");
    // readOnly() and done() come only after the table bits, so every bit enumerator is already
    // part of the object when it is closed.
    return diagnosisBits(v).readOnly().done();
}

// Lists the same 17 bits as the diagnosis, with a set bit marking a supported diagnosis.
CDDObject* attr_phys_diagnosis_mask(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    CVariableAttributes v(calc, context, object);
    // Has no "Status OK" enumerator and no default value.
    v.label("Diagnosis Mask   |de|Diagnosemaske  |fr|Masque de diagnostic  |it|Maschera di diagnostica  "
            "|es|Máscara de diagnóstico")
        .help("Diagnosis Mask: Definition of supported Diagnosis information bits.   0 = not supported, "
              "1 = supported.  "
              "|de|Diagnosemaske: Festlegung der unterstützten Diagnose-Informationsbits. 0 = nicht unterstützt, "
              "1 = unterstützt.  "
              "|fr|Masque de diagnostic : définition des bits d'information de diagnostic pris en charge. "
              "0 = non pris en charge, 1 = pris en charge.  "
              "|it|Maschera di diagnostica: definizione dei bit di informazione diagnostica supportati. "
              "0 = non supportato, 1 = supportato.  "
              "|es|Máscara de diagnóstico: definición de los bits de información de diagnóstico soportados. "
              "0 = no soportado, 1 = soportado.")
        .classFlags({14})
        .bitEnumType(4, kHighestDiagnosisBit);
    // Completes the mask in the same way as the diagnosis: table bits first, then readOnly() and
    // done().
    return diagnosisBits(v).readOnly().done();
}

// Manufacturer-specific bits, passed on as a plain 6-character string.
CDDObject* attr_phys_diagnosis_extension(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // A 6-character, read-only string with class flags 9 and 14, the same pair the diagnosis uses.
    // It sets no default value.
    return CVariableAttributes(calc, context, object)
        .label("Diagnosis Extension  |de|Erweiterter Diagnose  |fr|Diagnostic étendu  "
               "|it|Ulteriori comunicazioni di errore  |es|Estado detallado del aparato")
        .help("additional manufacturer-specific information of the device, coded   bit-by-bit. More than one "
              "message possible at once.  "
              "|de|Zusätzliche herstellerspezifische Information des Geräts, bitweise codiert. Mehrere Meldungen "
              "gleichzeitig möglich.  "
              "|fr|Informations supplémentaires de l'appareil spécifiques au constructeur, codées bit par bit. "
              "Plusieurs messages possibles simultanément.  "
              "|it|Informazioni aggiuntive dell'apparecchio specifiche del costruttore, codificate bit per bit. "
              "Sono possibili più messaggi contemporaneamente.  "
              "|es|Información adicional del aparato específica del fabricante, codificada bit a bit. Son "
              "posibles varios mensajes a la vez.")
        .classFlags({9, 14})
        .stringType(6)
        .readOnly().done();
}

// Uses the same 6-character string type as the diagnosis extension, but carries class flag 14
// only.
CDDObject* attr_phys_diagnosis_extension_mask(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Extended Diagnosis Mask  |de|Erweiterte Diagnosemaske  |fr|Masque de diagnostic étendu  "
               "|it|Maschera dettagliata di diagnostica   |es|Máscara detallada de diagnóstico")
        .help("Definition of supported Diagnosis extension bits.  "
              "|de|Festlegung der unterstützten Bits der erweiterten Diagnose.  "
              "|fr|Définition des bits de diagnostic étendu pris en charge.  "
              "|it|Definizione dei bit di diagnostica estesa supportati.  "
              "|es|Definición de los bits de diagnóstico ampliado soportados.")
        .classFlags({14})
        .stringType(6)
        .readOnly().done();
}

// A 32-character, read-only string with a fixed certification text as its default.
CDDObject* attr_phys_device_certification(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Device Certification  |de|Zertifikation Gerät  |fr|Certification appareil  "
               "|it|Certificato apparecchio  |es|Certificación del aparato")
        .help("Certification of the device.  |de|Zertifikation des Gerätes.  |fr|Certification de l'appareil.  "
              "|it|Certificato dell'apparecchio  |es|Certificación del aparato.")
        .classFlags({14})
        .stringType(32).defaultValue("CE,NE21, Exmarking see plate")
        .readOnly().done();
}

// 4808 leaves the parameters writable, 0 locks them (profile values).
CDDObject* attr_phys_write_locking(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // A 2-byte enum that offers only these two values. Off maps to 4808, the default, so a new
    // configuration starts with the parameters writable. On maps to 0. kWriteLockingLabel and
    // kWriteLockingHelp come from profile_texts.h.
    return CVariableAttributes(calc, context, object)
        .label(kWriteLockingLabel)
        .help(kWriteLockingHelp)
        .classFlags({14})
        .enumType(2, 0).defaultValue(4808)
        .enumerator(4808, kOff)
        .enumerator(0, kOn)
        .readWrite().done();
}

// Carries a reset code to the device; the reset methods write 1, 2506, 2712
// or what the user enters, so no value is singled out.
CDDObject* attr_phys_factory_reset(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // A 2-byte signed value with kNoRange, so there are no enumerators and no default. The written
    // codes 1, 2506 and 2712 all fit below the 16-bit signed maximum of 32767.
    return CVariableAttributes(calc, context, object)
        .label("Factory Reset  |de|Rücksetzen in Auslieferzustand  |fr|Remise à l'état de livraison  "
               "|it|Reset allo stato d fornitura  |es|Reposición al estado original de suministro")
        .help("Command for setting device for default value.  "
              "|de|Befehl zum Rücksetzen des Geräts auf die Werkseinstellung.  "
              "|fr|Commande de remise de l'appareil aux valeurs par défaut.  "
              "|it|Comando per riportare l'apparecchio ai valori di default.  "
              "|es|Comando para restablecer los valores por defecto del aparato.")
        .classFlags({14})
        .signedType(2, kNoRange)
        .readWrite().done();
}

// A 32-character, writable free-text field. Apart from the label and help text, its attributes
// match the message, and each variable is set up on its own.
CDDObject* attr_phys_descriptor(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Descriptor  |de|Beschreibung  |fr|Description  |it|Descrizione  |es|Descripción")
        .help("Text that is associated with the Field Device. This text can be used   by the user in any way. "
              "There is no specific recommended use.  "
              "|de|Dem Feldgerät zugeordneter Text, den der Anwender beliebig verwenden kann.  "
              "|fr|Texte associé à l'appareil de terrain, librement utilisable par l'utilisateur.  "
              "|it|Testo associato all'apparecchio da campo, liberamente utilizzabile dall'utente.  "
              "|es|Texto asociado al aparato de campo que el usuario puede utilizar libremente.")
        .classFlags({14})
        .stringType(32).defaultValue("")
        .readWrite().done();
}

// Has the same 32-character, writable string setup as the descriptor. A change to one does not
// change the other.
CDDObject* attr_phys_message(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Message  |de|Nachricht  |fr|Message  |it|Messaggio  |es|Mensaje")
        .help("Text that is associated with the Field Device. This text can be used   by the user in any way. "
              "There is no recommended use.  "
              "|de|Dem Feldgerät zugeordneter Text, den der Anwender beliebig verwenden kann.  "
              "|fr|Texte associé à l'appareil de terrain, librement utilisable par l'utilisateur.  "
              "|it|Testo associato all'apparecchio da campo, liberamente utilizzabile dall'utente.  "
              "|es|Texto asociado al aparato de campo que el usuario puede utilizar libremente.")
        .classFlags({14})
        .stringType(32).defaultValue("")
        .readWrite().done();
}

// Held as a writable 16-character string rather than a date type, so its default is just text.
CDDObject* attr_phys_install_date(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    return CVariableAttributes(calc, context, object)
        .label("Installation Date  |de|Einbaudatum  |fr|Date d'installation  |it|Data di installazione  "
               "|es|Fecha de montaje")
        .help("Date, on which the device was installed.  |de|Datum, an dem das Gerät eingebaut wurde.  "
              "|fr|Date d'installation de l'appareil  |it|Data in cui l'apparecchio è stato installato.  "
              "|es|Fecha en que fue montado el aparato.")
        .classFlags({14})
        .stringType(16).defaultValue("19.04.2000")
        .readWrite().done();
}

// Profile-specific (0) or manufacturer-specific (1) ident number. Every edit
// is remembered in phys_ident_number_LOCAL, which a download compares with the
// device's own value.
CDDObject* attr_phys_ident_number(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // The default 1 selects the manufacturer-specific number. The same remember method runs both
    // before and after an edit, so the stored value follows the variable each time it is edited.
    return CVariableAttributes(calc, context, object)
        .label(kIdentNumberLabel)
        .help(kIdentNumberHelp)
        .classFlags({14})
        .enumType(1, 0).defaultValue(1)
        .enumerator(0, kIdentProfileSpecific)
        .enumerator(1, kIdentManufacturerSpecific)
        .readWrite()
        .actions(ActionKind::PreEdit, {ID_method_phys_ident_number_remember})
        .actions(ActionKind::PostEdit, {ID_method_phys_ident_number_remember})
        .done();
}

// The position of the hardware jumper: 1 is On here, unlike write locking.
CDDObject* attr_phys_hw_write_protection(CAttributeCalculation& calc, int32_t context, CDDObject* object) {
    // A read-only, 1-byte enum with default 0, shown as Off. The enumerators are listed with On
    // first.
    return CVariableAttributes(calc, context, object)
        .label("HW Write Protection  |de|Hardware-Schreibschutz  |fr|Protection en écriture matérielle  "
               "|it|Protezione scrittura hardware  |es|Protección contra escritura del hardware")
        .help("Indicates the position of a hardware jumper which protects all writeable   parameters of the "
              "device.  "
              "|de|Zeigt die Stellung einer Hardware-Brücke, die alle schreibbaren Parameter des Geräts schützt.  "
              "|fr|Indique la position d'un cavalier matériel qui protège tous les paramètres modifiables de "
              "l'appareil.  "
              "|it|Indica la posizione di un ponticello hardware che protegge tutti i parametri scrivibili "
              "dell'apparecchio.  "
              "|es|Indica la posición de un puente de hardware que protege todos los parámetros modificables del "
              "aparato.")
        .classFlags({14})
        .enumType(1, 0).defaultValue(0)
        .enumerator(1, kOn)
        .enumerator(0, kOff)
        .readOnly().done();
}
