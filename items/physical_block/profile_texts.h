// Texts that several physical-block items share word for word.
#pragma once

// The software revision as a string and its parts and numeric forms.
inline constexpr const char* kSoftwareRevisionLabel =
    "Software Revision  |de|Software-Revision  |fr|Révision logiciel  |it|Versione software  |es|Revisión de software";

// The PROFIBUS ident-number selection and its local and diagnostic copies.
inline constexpr const char* kIdentNumberLabel =
    "PROFIBUS Ident Number  |fr|Numéro d'indentification PROFIBUS  |it|Numero di identificazione PROFIBUS  "
    "|es|Nº de identificación PROFIBUS";
// Adjacent literals are joined at compile time into one string. The English section comes first
// and untagged, and each further language starts with a |xx| tag set off by two spaces, so every
// piece must keep its own trailing spaces or words run together. Both ident-number copies take
// this as their help through identNumberCopy.
inline constexpr const char* kIdentNumberHelp =
    "Each PROFIBUS-DP /EN50170/ device shall have an Ident_Number provided   by the PNO. There are profile "
    "specific Ident_Numbers. A device may   have a profile specific one and the manufacturer specific one. The   "
    "user is able to chose one of both using this parameters.  "
    "|de|Jedes PROFIBUS-DP-Gerät (EN 50170) besitzt eine von der PNO vergebene Identnummer. Neben der "
    "herstellerspezifischen gibt es profilspezifische Identnummern; mit diesem Parameter wählt der Anwender "
    "eine der beiden.  "
    "|fr|Chaque appareil PROFIBUS-DP (EN 50170) possède un numéro d'identification attribué par la PNO. Outre "
    "le numéro spécifique au constructeur, il existe des numéros spécifiques au profil ; ce paramètre permet à "
    "l'utilisateur de choisir l'un des deux.  "
    "|it|Ogni apparecchio PROFIBUS-DP (EN 50170) possiede un numero di identificazione assegnato dalla PNO. "
    "Oltre a quello specifico del costruttore esistono numeri specifici del profilo; con questo parametro "
    "l'utente sceglie uno dei due.  "
    "|es|Cada aparato PROFIBUS-DP (EN 50170) posee un número de identificación asignado por la PNO. Además del "
    "número específico del fabricante existen números específicos del perfil; con este parámetro el usuario "
    "elige uno de los dos.";
// Text of enumerator 0 in the ident-number copies.
inline constexpr const char* kIdentProfileSpecific =
    "Profile specific  |de|Profil-spezifisch  |fr|Spécifique au profil  |it|Specifico del profilo  "
    "|es|Específico del perfil";
// Text of enumerator 1, which the ident-number copies also take as their default value.
inline constexpr const char* kIdentManufacturerSpecific =
    "Manufacturer specific  |de|Hersteller-spezifisch  |fr|Spécifique au constructeur  "
    "|it|Specifico del costruttore  |es|Específico del fabricante";

// The write locking and its backup and diagnostic copies.
inline constexpr const char* kWriteLockingLabel =
    "Write Locking  |de|Schreibverriegelung  |fr|Verrouillage de sécurité  |it|Chiusura di sicurezza  "
    "|es|Cierre de seguridad";
// Built the same way: one English section, then tagged German, French, Italian and Spanish
// sections, all joined into a single string, so a change here reaches every item that uses the
// constant.
inline constexpr const char* kWriteLockingHelp =
    "Storage location for a password used by the host software to check   if the device parameters are accessible.  "
    "|de|Speicherstelle für ein Paßwort zur Verwendung für den Host, dient   zur Überprüfung der Zugriffsrechte.  "
    "|fr|Emplacement de mémoire pour le mot de passe utilisé par le logiciel   hôte pour vérifier les droits "
    "d'accès.  "
    "|it|Luogo di memoria per una parola d'ordine per l'uso in un host, serve   per il controllo dei diritti di "
    "accesso.  "
    "|es|Posición de memoria para una contraseña destinada al host; sirve   para verificar los derechos de acceso. ";
