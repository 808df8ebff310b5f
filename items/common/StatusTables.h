// The two halves of a PROFIBUS PA status byte as enumerators: every block's
// measured values, outputs and simulated statuses offer these, whole or in part.
#pragma once

#include "items/common/Attributes.h"

// Quality codes, the status byte's bits 7 to 2 read as a number: Good, then
// Uncertain, then Bad, each from its plain state up (39 is not used).
inline constexpr CEnumeratorRow statusQualityTable[] = {
    {32, "Good  |de|Gut  |fr|Bon  |it|Buono  |es|Bueno "},
    {33, "Good: Update event  |de|Gut: Parametrierung geändert  |fr|Bon : Update event  |it|Buono: Update event  "
         "|es|Bueno: Update event"},
    {34, "Good: warning Limit  |de|Gut: Warngrenze  |fr|Bon : limite d'avertissement  |it|Buono: limite avviso  "
         "|es|Bueno: Límite de advertencia"},
    {35, "Good: alarm Limit  |de|Gut: Alarmgrenze  |fr|Bon : limite d'alarme  |it|Buono: limite allarme  "
         "|es|Bueno: Límite de alarma"},
    {36, "Good: unacknowledged block alarm  |de|Gut: unquittierter Blockalarm  |fr|Bon : bloc d'alarme non validé  "
         "|it|Buono: allarme di blocco non confermato  |es|Bueno: Alarma en bloque ignorada"},
    {37, "Good: unacknowledged Warning  |de|Gut: unquittierte Warnung  |fr|Bon : avertissement non validé  "
         "|it|Buono: avviso non confermato  |es|Bueno: Advertencia ignorada"},
    {38, "Good: unacknowledged Alarm  |de|Gut: unquittierter Alarm  |fr|Bon : alarme non validée  "
         "|it|Buono: allarme non confermato  |es|Bueno: Alarma ignorada"},
    {40, "Good: Initiate fail-safe  |de|Gut: Gehe in Fail-Safe  |fr|Bon : initialiser le disposiif de sécurité  "
         "|it|Buono: vai in posizione di sicurezza  |es|Bueno: Pasa a autoprotección"},
    {41, "Good: Maintenance required.  |de|Gut: Wartung erforderlich.  |fr|Bon: Maintenance nécessaire  "
         "|it|Buono: manutenzione necessaria.  |es|Bueno: Requiere mantenimiento."},
    {16, "Uncertain  |de|Unsicher  |fr|Douteux  |it|Incerto  |es|Inseguro"},
    {17, "Uncertain: last usable value  |de|Unsicher: letzter brauchbarer Wert  "
         "|fr|Douteux : dernière valeur utilisable  |it|Incerto: ultimo valore utilizzabile  "
         "|es|Inseguro: Último valor utilizable"},
    {18, "Uncertain: substitute value  |de|Unsicher: Ersatzwert  |fr|Douteux : valeur de remplacement  "
         "|it|Incerto: valore sostitutivo  |es|Inseguro: Valor substitutivo"},
    {19, "Uncertain: initial value  |de|Unsicher: Initialwert  |fr|Douteux : valeur initiale  "
         "|it|Incerto: valore iniziale  |es|Inseguro: Valor inicial"},
    {20, "Uncertain: Value uncertain  |de|Unsicher: Wert ungenau  |fr|Douteux : valeur imprécise  "
         "|it|Incerto: valore impreciso  |es|Inseguro: valor inexacto"},
    {21, "Uncertain: Range violation  |de|Unsicher: außerhalb Wertebereich  |fr|Douteux : hors plage de valeurs  "
         "|it|Incerto: oltre il campo valori  |es|Inseguro: por fuera del margen"},
    {22, "Uncertain: Sub-normal  |de|Unsicher: unnormal  |fr|Douteux : anormal  |it|Incerto: anomalo  "
         "|es|Inseguro: anormal"},
    {23, "Uncertain: configuration error  |de|Unsicher: Konfigurationsfehler  |fr|Douteux : erreur de configuration  "
         "|it|Incerto: errore di configurazione  |es|Inseguro: Error de configuración"},
    {0, "Bad  |de|Schlecht  |fr|Mauvais  |it|Scarto  |es|Malo"},
    {1, "Bad: configuration error  |de|Schlecht: Konfigurationsfehler  |fr|Mauvais : erreur de configuration  "
        "|it|Scarto: errore di configurazione  |es|Malo: Error de configuración"},
    {2, "Bad: not connected  |de|Schlecht: keine Verbindung  |fr|Mauvais : pas de liaison  "
        "|it|Scarto: nessun collegamento  |es|Malo: sin conexión"},
    {3, "Bad: device failure  |de|Schlecht: Gerätefehler  |fr|Mauvais : erreur de l'appareil  "
        "|it|Scarto: errore apparrecchio  |es|Malo: Aparato averiado"},
    {4, "Bad: sensor failure  |de|Schlecht: Sensorfehler  |fr|Mauvais : erreur de détecteur  "
        "|it|Scarto: errore trasduttore  |es|Malo: Sensor averiado"},
    {5, "Bad: last usable value (no comm.)  |de|Schlecht: letzter brauchbarer Wert (keine Komm.)  "
        "|fr|Mauvais : dernière valeur utilisable (pas de comm.)  "
        "|it|Scarto: ultimo valore utilizzabile (nessuna com.)  |es|Malo: último valor utilizable (sin com.)"},
    {6, "Bad: no usable value (no comm.)  |de|Schlecht: kein brauchbarer Wert (keine Komm.)  "
        "|fr|Mauvais : pas de valeur utilisable (pas de comm.)  "
        "|it|Scarto: nessun valore utilizzabile (nessuna com.)  |es|Malo: ningún valor utilizable (sin com.)"},
    {7, "Bad: out of service  |de|Schlecht: außer Betrieb  |fr|Mauvais : Hors service  |it|Scarto: fuori servizio  "
        "|es|Malo: Fuera de servicio"},
};

// Limit codes, the status byte's bits 1 and 0.
inline constexpr CEnumeratorRow statusLimitTable[] = {
    {0, "OK  |fr|OK  |it|OK  |es|OK"},
    {1, "Limit underflow  |de|Grenzwert unterschritten  |fr|Valeur inférieure non atteinte  "
        "|it|Valore limite superato verso il basso  |es|Por debajo del límite inferior"},
    {2, "Limit overflow  |de|Grenzwert überschritten  |fr|Valeur inférieure dépassée  "
        "|it|Valore limite superato verso l'alto  |es|Por encima del límite superior"},
    {3, "Value constant  |de|Wert konstant  |fr|Valeur constante  |it|Valore costante  |es|Valor constante"},
};

// The labels of the two halves.
inline constexpr const char* kStatusQualityLabel =
    "Quality  |de|Qualität  |fr|Qualité  |it|Qualità  |es|Calidad";

// Labels the limit half, whose codes statusLimitTable lists; kStatusQualityLabel labels the
// quality half. The whole byte is the quality code times four plus the limit code. Good (32) with
// Value constant (3) gives 131, and Bad (0) with OK (0) gives 0. The largest quality code, 41,
// gives 164, and adding at most 3 keeps the byte below 256. The German and Spanish parts use the
// same word as the English part.
inline constexpr const char* kStatusLimitLabel =
    "Status  |de|Status  |fr|Etat  |it|Stato  |es|Status";
