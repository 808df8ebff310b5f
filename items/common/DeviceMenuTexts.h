// Labels that the menu tree and the blocks' own items show word for word.
#pragma once

// The troubleshooting selection: its variable, its dialog and the references to it.
inline constexpr const char* kTroubleshootingLabel = "Troubleshooting  |de|Fehlerbehebung";

// Setting the units to the bus: the command's variable and the reference to it.
inline constexpr const char* kSetUnitToBusLabel = "Set Unit to Bus  |de|Setze Einheit";

// Channel 1's access variables, also the reference collection's members.
inline constexpr const char* kAccessCodeLabel = "Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso";
inline constexpr const char* kDefinePrivateCodeLabel =
    "Define private code  |de|Kundencode  |fr|Code utilisateur  |it|Codice privato";
inline constexpr const char* kStatusAccessLabel =
    "Status access  |de|Zustand Zugriff  |fr|Accès état fonction  |it|Stato accesso";

// Channel 1's bus output: the block selection and the value shown; the other tags repeat the English text.
inline constexpr const char* kBlockSelectionLabel =
    "Block selection  |de|Block Auswahl  |fr|Block selection  |it|Block selection";
inline constexpr const char* kAoDisplayValueLabel =
    "AO-Display value  |de|AO-Display value  |fr|AO-Display value  |it|AO-Display value";

// The system reset: its variable, its dialog and the reference to it.
inline constexpr const char* kSystemResetLabel =
    "System reset  |de|System Reset  |fr|Remise à zéro système  |it|Reset sistema";

// A channel's simulation variables, also the reference collection's members.
inline constexpr const char* kSimulationMeasurandLabel =
    "Simulation measured variable  |de|Simulation Messgrösse  |fr|Simulation grandeur mesurée  "
    "|it|Simulazione misura attuale";
inline constexpr const char* kSimulationMeasurandValueLabel =
    "Value simulation measured variable  |de|Wert Simulation Messgröße  |fr|Simulation valeur mesurée  "
    "|it|Valore misura simulazione";
inline constexpr const char* kSimulationFailSafeModeLabel =
    "Simulation fail safe mode  |de|Simulation Fehlerverhalten  |fr|Simulation mode defaut  "
    "|it|Simulazione modo fail safe";

// The simulation menus of the device, the host and the analog inputs.
inline constexpr const char* kSimulationLabel =
    "Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |es|Simulación";

// Channel 2's simulation page and the flag that offers it.
inline constexpr const char* kDeviceSimulationCh2Label = "Device Simulation Ch2  |de|Geräte Simulation K2";

// The channel data pages, also the labels of the references to them.
inline constexpr const char* kPipeDataLabel = "Pipe data  |de|Rohrdaten";
inline constexpr const char* kLiquidDataLabel = "Liquid data  |de|Flüssigkeitsdaten";
inline constexpr const char* kSensorDataLabel =
    "Sensor data  |de|Aufnehmer-Daten  |fr|Paramètres capteur  |it|Dati sensore";

// The physical block and its menu.
inline constexpr const char* kPhysicalBlockLabel =
    "Physical Block  |de|Physical Block  |fr|Bloc physique  |it|Blocco fisico  |es|Bloque físico";

// The three totalizer blocks and their pages.
inline constexpr const char* kTotalizer1Label = "Totalizer 1  |de|Summenzähler 1";
inline constexpr const char* kTotalizer2Label = "Totalizer 2  |de|Summenzähler 2";
inline constexpr const char* kTotalizer3Label = "Totalizer 3  |de|Summenzähler 3";

// Channel 2's calculated values and their displays.
inline constexpr const char* kVolumeFlowSumLabel =
    "Volume flow sum  |de|Summe Volumenfluss  |fr|Volume flow sum  |it|Somma portata volumetrica";
inline constexpr const char* kFlowVelocityAverageLabel =
    "Flow velocity average  |de|Mittlere Durchflussgeschwindigkeit  |fr|Flow velocity average  |it|Velocita defl. media";
